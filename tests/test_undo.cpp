// Undo and redo: every undoable click, in each state of the bout it can come in, undone and redone, with both
// windows compared whole; what is not undoable leaves no step; the clock's text and the running clock; the keys.
#include "app/application_setup.h"
#include "console/undo_history.h"
#include "controls/application_end.h"
#include "display/frm_pantalla.h"
#include "support/console_fixture.h"
#include "support/fake_time_source.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Ways into a state of the bout: a name is a mouse click on that control, "tick:N" N ticks of the clock,
// "type:box=text" the operator's text left in a box.
const QStringList kReady;
const QStringList kRunning{"cmdIniciar"};
const QStringList kPaused{"cmdIniciar", "cmdIniciar"};
const QStringList kTimeUp{"cmdIniciar", "tick:60"};
const QStringList kAkaLeadsAtTimeUp{"cmdIniciar", "cmdIniciar", "cmdAcaYuko", "cmdIniciar", "tick:60"};
const QStringList kDecided = kAkaLeadsAtTimeUp + QStringList{"cmdIniciar"};
const QStringList kDisqualified = kPaused + QStringList{"cmdAoIppon", "cmdHansokuC1Aka"};
// "REV" after the decision, the clock started again, and "REV" once more: the side frames open on a running clock.
const QStringList kReviewRunning = kDecided + QStringList{"cmdRevision", "cmdIniciar", "cmdRevision"};
const QStringList kMidBout =
    kPaused + QStringList{"cmdAcaIppon",    "cmdAoYuko",   "cmdAoWazaAri",           "cmdChukokuC1Aka",
                          "cmdKeikokuC2Ao", "cmdSenshuao", "type:txtAca= / IPPON !", "cmdIniciar",
                          "tick:12",        "cmdIniciar"};

void play(ConsoleFixture& f, const QStringList& steps)
{
    for (const QString& step : steps) {
        if (step.startsWith("tick:")) {
            f.tick(step.mid(5).toInt());
        } else if (step.startsWith("type:")) {
            const qsizetype equals = step.indexOf('=');
            f.setText(step.mid(5, equals - 5), step.mid(equals + 1));
        } else {
            f.click(step);
        }
    }
}

// The clock stopped as the operator would stop it: the pause of the start button where its caption pauses.
void stopClock(ConsoleFixture& f)
{
    if (!f.timerRunning())
        return;
    if (f.caption("cmdIniciar").startsWith('Y'))
        f.click("cmdIniciar");
    else
        f.console().Timer1->setEnabled(false);
}

// All that the operator and the audience see: every console control of the layout table (caption or text,
// colours, its own enabled flag, shown or hidden), the clock, and every label of the display.
QStringList bothWindows(ConsoleFixture& f)
{
    QStringList fields;
    for (const ControlRow& row : frmKumite::layout().controls) {
        const QString name = QString::fromLatin1(row.name);
        if (row.kind == ControlKind::Timer) {
            fields << name + (f.timerRunning() ? ": on" : ": off");
            continue;
        }
        if (row.kind == ControlKind::Picture)
            continue;
        QWidget* control = f.widget(name);
        QString line = name + ": " + f.caption(name);
        if (auto* label = qobject_cast<Label*>(control))
            line += QStringLiteral(" fore %1").arg(label->foreColor().value(), 0, 16);
        if (auto* button = qobject_cast<Button*>(control))
            line += QStringLiteral(" back %1").arg(button->backColor().value(), 0, 16);
        line += control->testAttribute(Qt::WA_ForceDisabled) ? " disabled" : "";
        line += control->isHidden() ? " hidden" : "";
        fields << line;
    }
    if (frmPantalla* display = f.console().display())
        for (const ControlRow& row : frmPantalla::layout().controls)
            if (auto* label = display->findChild<Label*>(QString::fromLatin1(row.name)))
                fields << QStringLiteral("display %1: %2 fore %3")
                              .arg(row.name, label->caption())
                              .arg(label->foreColor().value(), 0, 16);
    return fields;
}

// The display exists, as it does after any undo has written the mirrored captions back.
void createDisplay(ConsoleFixture& f)
{
    f.console().lblAca_Change();
}

// Both windows in a state, the clock stopped, in a console of their own.
QStringList seenAfter(const QStringList& steps)
{
    ConsoleFixture f;
    createDisplay(f);
    play(f, steps);
    stopClock(f);
    return bothWindows(f);
}

UndoHistory& history(ConsoleFixture& f)
{
    return f.console().undoHistory();
}

// A key pressed and released with its modifiers into the window that has the keyboard focus.
void pressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = QGuiApplication::focusWindow();
    QVERIFY(window);
    QTest::keyClick(window, key, modifiers);
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setUpApplication(); }
    void undoAndRedoGiveBackBothWindows_data();
    void undoAndRedoGiveBackBothWindows();
    void undoneResetBringsTheBoutBack();
    void manyLevelsBackToTheStart();
    void longLogsComeBackLetterForLetter();
    void notUndoable_data();
    void notUndoable();
    void clickThatChangesNothingIsNoStep_data();
    void clickThatChangesNothingIsNoStep();
    void newActionDropsTheRedoHistory();
    void clockTextStaysUnlessTheActionSetIt_data();
    void clockTextStaysUnlessTheActionSetIt();
    void undoKeyWhileTheClockRunsPausesFirst();
    void redoKeyWhileTheClockRunsDoesNothing();
    void keysUndoAndRedo_data();
    void keysUndoAndRedo();
    void undoKeyInATextBoxUndoesTheTyping_data();
    void undoKeyInATextBoxUndoesTheTyping();
    void heldUndoKeyUndoesOnce();
    void undoKeyWaitsWhileAMessageBoxIsOpen();
    void resetTooltipNamesTheUndoKey();
};

void UndoTest::undoAndRedoGiveBackBothWindows_data()
{
    QTest::addColumn<QStringList>("state");
    QTest::addColumn<QString>("action");
    // clang-format off
    QTest::newRow("Ippon, paused") << kPaused << "cmdAoIppon";
    QTest::newRow("Yuko, time up") << kTimeUp << "cmdAcaYuko";
    QTest::newRow("Ippon to a lead of 8") << kPaused + QStringList{"cmdAcaIppon", "cmdAcaWazaAri", "cmdAcaYuko"} << "cmdAcaIppon";
    QTest::newRow("Ippon, review on a running clock") << kReviewRunning << "cmdAoIppon";
    QTest::newRow("cancel, paused") << kPaused + QStringList{"cmdAcaWazaAri", "cmdAcaYuko"} << "cmdAnularAca";
    QTest::newRow("cancel, after a decision's review") << kDecided + QStringList{"cmdRevision"} << "cmdAnularAca";
    QTest::newRow("senshu, paused") << kPaused << "cmdSenshuaca";
    QTest::newRow("senshu taken over, running") << kRunning + QStringList{"cmdSenshuaca"} << "cmdSenshuao";
    QTest::newRow("senshu, after a decision") << kDecided << "cmdSenshuao";
    QTest::newRow("Chukoku, paused") << kPaused << "cmdChukokuC1Ao";
    QTest::newRow("Keikoku cat. 2 takes senshu") << kPaused + QStringList{"cmdSenshuaca"} << "cmdKeikokuC2Aka";
    QTest::newRow("Keikoku withdrawn, time up") << kTimeUp + QStringList{"cmdKeikokuC1Aka"} << "cmdKeikokuC1Aka";
    QTest::newRow("Hansoku-Chui, review on a running clock") << kReviewRunning << "cmdHansokuChuiC2Ao";
    QTest::newRow("Hansoku, paused") << kPaused + QStringList{"cmdAoIppon"} << "cmdHansokuC1Aka";
    QTest::newRow("Shikkaku, time up") << kTimeUp << "cmdSHIKc2Ao";
    QTest::newRow("Hansoku, review on a running clock") << kReviewRunning << "cmdHansokuC2Aka";
    QTest::newRow("Hansoku withdrawn, after a review") << kDisqualified + QStringList{"cmdRevision"} << "cmdHansokuC1Aka";
    QTest::newRow("Hansoku withdrawn, review on a running clock")
        << kDisqualified + QStringList{"cmdRevision", "cmdIniciar", "cmdRevision"} << "cmdHansokuC1Aka";
    QTest::newRow("decision, a lead") << kAkaLeadsAtTimeUp << "cmdIniciar";
    QTest::newRow("decision, level with senshu") << kPaused + QStringList{"cmdSenshuao", "cmdIniciar", "tick:60"} << "cmdIniciar";
    QTest::newRow("decision, level") << kTimeUp << "cmdIniciar";
    QTest::newRow("REV, after a decision") << kDecided << "cmdRevision";
    QTest::newRow("REV, after a disqualification") << kDisqualified << "cmdRevision";
    QTest::newRow("reset, mid bout") << kMidBout << "Command1";
    QTest::newRow("reset, after a decision") << kDecided << "Command1";
    QTest::newRow("reset, running") << kMidBout + QStringList{"cmdIniciar", "tick:3"} << "Command1";
    QTest::newRow("reset, review on a running clock") << kReviewRunning << "Command1";
    QTest::newRow("OK, ready") << QStringList{"type:txtMin=02", "type:txtSegus=30"} << "cmdOki";
    QTest::newRow("OK, after a reset") << kDecided + QStringList{"Command1", "type:txtMin=03"} << "cmdOki";
    QTest::newRow("+, paused") << QStringList{"cmdIniciar", "tick:20", "cmdIniciar", "type:txtSeg=5"} << "cmdPlus";
    QTest::newRow("+, running") << kRunning + QStringList{"tick:20", "type:txtSeg=5"} << "cmdPlus";
    QTest::newRow("+ refused, the step emptied") << kPaused + QStringList{"type:txtSeg=99"} << "cmdPlus";
    QTest::newRow("+, time up") << kTimeUp + QStringList{"type:txtSeg=10"} << "cmdPlus";
    QTest::newRow("+, after a decision") << kDecided + QStringList{"type:txtSeg=3"} << "cmdPlus";
    QTest::newRow("-, paused") << QStringList{"cmdIniciar", "tick:20", "cmdIniciar", "type:txtSeg=5"} << "cmdMinus";
    // clang-format on
}

void UndoTest::undoAndRedoGiveBackBothWindows()
{
    QFETCH(QStringList, state);
    QFETCH(QString, action);
    const QStringList before = seenAfter(state);
    const QStringList after = seenAfter(state + QStringList{action});
    QVERIFY2(before != after, "the action changes something");

    ConsoleFixture f;
    createDisplay(f);
    play(f, state);
    const std::size_t steps = history(f).undoSteps();
    f.click(action);
    QCOMPARE(history(f).undoSteps(), steps + 1);
    QVERIFY(history(f).undo());
    QCOMPARE(bothWindows(f), before);
    QVERIFY(history(f).redo());
    QCOMPARE(bothWindows(f), after);
    QVERIFY(history(f).undo());
    QCOMPARE(bothWindows(f), before);
}

void UndoTest::undoneResetBringsTheBoutBack()
{
    ConsoleFixture f;
    play(f, kMidBout + QStringList{"type:txtMin=02", "type:txtSegus=00", "cmdHansokuChuiC1Ao"});
    f.click("Command1");
    QCOMPARE(f.caption("lblAca"), QStringLiteral("0"));
    QCOMPARE(f.displayCaption("lblTiempo"), QStringLiteral("02:00"));

    QVERIFY(history(f).undo());
    const QStringList expected{"lblAca=3",        "lblAo=3",     "lblSenshuao=SENSHU",  "lblSenshuaca=",
                               "lblTiempo=00:48", "lblPunto=AO", "lblTipo=HANSOKU-CHUI"};
    for (const QString& pair : expected) {
        const QString name = pair.section('=', 0, 0);
        QCOMPARE(name + "=" + f.caption(name), pair);
        QCOMPARE(name + "=" + f.displayCaption(name), pair);
    }
    QCOMPARE(f.caption("txtAca"), QStringLiteral(" / IPPON !"));
    QCOMPARE(f.caption("txtAo"), QStringLiteral(" / YUKO / WAZA-ARI"));
    QCOMPARE(f.backColor("cmdChukokuC1Aka"), OleColor(0xFFC0FF));
    QCOMPARE(f.backColor("cmdKeikokuC2Ao"), OleColor(0xFF80FF));
    QCOMPARE(f.backColor("cmdHansokuChuiC1Ao"), OleColor(0xFF00FF));
    QCOMPARE(f.displayForeColor("lblPunto"), OleColor(0xFF0000));
    QCOMPARE(f.displayForeColor("lblTipo"), OleColor(0xC00000));
    QCOMPARE(f.caption("txtMin"), QStringLiteral("02")); // typed, not undone
    QVERIFY(f.enabled("cmdAcaIppon"));
}

void UndoTest::manyLevelsBackToTheStart()
{
    const QStringList first = seenAfter(kPaused);
    ConsoleFixture f;
    createDisplay(f);
    play(f, kPaused + QStringList{"cmdAcaIppon", "cmdAoYuko", "cmdSenshuao", "cmdChukokuC1Aka", "Command1",
                                  "cmdAoIppon", "cmdHansokuC2Ao", "cmdRevision", "cmdHansokuC2Ao"});
    const QStringList last = bothWindows(f);
    int undone = 0;
    while (history(f).undo())
        ++undone;
    QCOMPARE(undone, 9);
    QCOMPARE(bothWindows(f), first);
    while (history(f).redo())
        --undone;
    QCOMPARE(undone, 0);
    QCOMPARE(bothWindows(f), last);
}

void UndoTest::longLogsComeBackLetterForLetter()
{
    // More points than a log is kept in links for, after a long remark: every undo gives both logs back whole.
    constexpr int kPoints = 1100;
    ConsoleFixture f;
    play(f, kPaused + QStringList{"type:txtAca=" + QString(300, u'r')});
    QList<QStringList> logs;
    for (int i = 0; i < kPoints; ++i) {
        logs.append({f.caption("txtAca"), f.caption("txtAo")});
        f.click(i % 2 ? "cmdAoYuko" : "cmdAcaYuko");
        if (i % 97 == 0)
            f.click(i % 2 ? "cmdAnularAo" : "cmdAnularAca"); // a cancel shortens the log the next point extends
    }
    for (int i = kPoints - 1; i >= 0; --i) {
        if ((i % 97) == 0)
            QVERIFY(history(f).undo());
        QVERIFY(history(f).undo());
        QCOMPARE((QStringList{f.caption("txtAca"), f.caption("txtAo")}), logs[i]);
    }
    QVERIFY(!history(f).undo());
}

void UndoTest::notUndoable_data()
{
    QTest::addColumn<QStringList>("state");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("start, pause, resume") << kReady << QStringList{"cmdIniciar", "cmdIniciar", "cmdIniciar"};
    QTest::newRow("ticks, warning and time up") << kRunning << QStringList{"tick:60"};
    QTest::newRow("typing") << kPaused << QStringList{"type:txtAca=x", "type:txtMin=03", "type:txtSeg=7"};
    QTest::newRow("the display's button") << kPaused << QStringList{"cmdPantalla"};
}

void UndoTest::notUndoable()
{
    QFETCH(QStringList, state);
    QFETCH(QStringList, steps);
    ConsoleFixture f;
    play(f, state + QStringList{"Command1"});
    QCOMPARE(history(f).undoSteps(), 1u);
    play(f, steps);
    QCOMPARE(history(f).undoSteps(), 1u);
}

void UndoTest::clickThatChangesNothingIsNoStep_data()
{
    QTest::addColumn<QStringList>("state");
    QTest::addColumn<QString>("action");
    QTest::newRow("cancel on an empty log") << kPaused << "cmdAnularAo";
    QTest::newRow("senshu given again") << kPaused + QStringList{"cmdSenshuaca"} << "cmdSenshuaca";
    QTest::newRow("OK refused") << kReady + QStringList{"type:txtMin=00"} << "cmdOki";
}

void UndoTest::clickThatChangesNothingIsNoStep()
{
    QFETCH(QStringList, state);
    QFETCH(QString, action);
    ConsoleFixture f;
    play(f, state + QStringList{"type:txtSeg=5", "cmdPlus"});
    QVERIFY(history(f).undo()); // a step to redo, which a click that changes nothing leaves alone
    const std::size_t steps = history(f).undoSteps();
    f.click(action);
    QCOMPARE(history(f).undoSteps(), steps);
    QCOMPARE(history(f).redoSteps(), 1u);
}

void UndoTest::newActionDropsTheRedoHistory()
{
    ConsoleFixture f;
    play(f, kPaused + QStringList{"cmdAoIppon", "cmdAoYuko"});
    QVERIFY(history(f).undo());
    QVERIFY(history(f).undo());
    QCOMPARE(history(f).redoSteps(), 2u);
    f.click("cmdAcaYuko");
    QCOMPARE(history(f).redoSteps(), 0u);
    QVERIFY(!history(f).redo());
    QCOMPARE(f.caption("lblAca"), QStringLiteral("1"));
    QCOMPARE(f.caption("lblAo"), QStringLiteral("0"));
}

void UndoTest::clockTextStaysUnlessTheActionSetIt_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("afterUndo");
    QTest::addColumn<QString>("afterRedo");
    // The clock runs 10 s, stops for the action, and runs 3 s more: Ctrl+Z stops it again.
    QTest::newRow("a point keeps the running time") << QStringList{"cmdAcaYuko"} << "00:47"
                                                    << "00:47";
    QTest::newRow("a penalty keeps it") << QStringList{"cmdChukokuC2Ao"} << "00:47"
                                        << "00:47";
    QTest::newRow("+ sets it") << QStringList{"type:txtSeg=5", "cmdPlus"} << "00:50"
                               << "00:52";
    QTest::newRow("- sets it") << QStringList{"type:txtSeg=20", "cmdMinus"} << "00:50"
                               << "00:27";
    QTest::newRow("the reset sets it") << QStringList{"Command1"} << "00:50"
                                       << "00:57";
}

void UndoTest::clockTextStaysUnlessTheActionSetIt()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, afterUndo);
    QFETCH(QString, afterRedo);
    ConsoleFixture f;
    play(f, QStringList{"cmdIniciar", "tick:10", "cmdIniciar"} + steps + QStringList{"cmdIniciar", "tick:3"});
    QVERIFY(history(f).undo());
    QCOMPARE(f.caption("lblTiempo"), afterUndo);
    QCOMPARE(f.displayCaption("lblTiempo"), afterUndo);
    QVERIFY(!f.timerRunning());
    QVERIFY(history(f).redo());
    QCOMPARE(f.caption("lblTiempo"), afterRedo);
    QCOMPARE(f.displayCaption("lblTiempo"), afterRedo);
}

void UndoTest::undoKeyWhileTheClockRunsPausesFirst()
{
    // Paused 600 ms into a second, the clock resumes 400 ms before its next tick, as after F12.
    auto pausedAt600ms = [](ConsoleFixture& f, auto stop) {
        auto* time = new FakeTimeSource;
        f.console().Timer1->setTimeSource(std::unique_ptr<TimeSource>(time));
        play(f, kPaused + QStringList{"cmdAoIppon", "cmdIniciar"});
        time->advance(std::chrono::milliseconds(3600));
        stop();
        return f.console().Timer1->remainingTime();
    };
    int expected = 0;
    {
        ConsoleFixture byStartKey; // one console shown at a time: keys go to the active one
        byStartKey.showActive();
        expected = pausedAt600ms(byStartKey, [&] { byStartKey.press(Qt::Key_F12); });
        QCOMPARE(byStartKey.caption("lblTiempo"), QStringLiteral("00:57"));
    }

    ConsoleFixture f;
    f.showActive();
    const int remaining = pausedAt600ms(f, [] { pressKeys(Qt::Key_Z, Qt::ControlModifier); });
    QCOMPARE(remaining, expected);
    QCOMPARE(remaining, 400);
    QVERIFY(!f.timerRunning());
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("TSUZUKETE"));
    QCOMPARE(f.backColor("cmdIniciar"), OleColor(0x00C000));
    QCOMPARE(f.caption("lblAo"), QStringLiteral("0")); // the Ippon undone
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:57"));
    QVERIFY(f.enabled("cmdAoIppon"));
}

void UndoTest::redoKeyWhileTheClockRunsDoesNothing()
{
    ConsoleFixture f;
    f.showActive();
    play(f, kPaused + QStringList{"cmdAoIppon"});
    QVERIFY(history(f).undo());
    f.click("cmdIniciar");
    const QStringList running = bothWindows(f);
    pressKeys(Qt::Key_Y, Qt::ControlModifier);
    pressKeys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(bothWindows(f), running);
    QCOMPARE(history(f).redoSteps(), 1u);
}

void UndoTest::keysUndoAndRedo_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("redoModifiers");
    QTest::addColumn<int>("redoKey");
    QTest::newRow("Ctrl+Y, focus on a button") << "cmdSenshuaca" << int(Qt::ControlModifier) << int(Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z, focus on a button")
        << "cmdSenshuaca" << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
    QTest::newRow("Ctrl+Y, the display active") << "display" << int(Qt::ControlModifier) << int(Qt::Key_Y);
}

void UndoTest::keysUndoAndRedo()
{
    QFETCH(QString, focus);
    QFETCH(int, redoModifiers);
    QFETCH(int, redoKey);
    ConsoleFixture f;
    f.showActive();
    play(f, kPaused + QStringList{"cmdAoIppon", "cmdHansokuC1Ao"});
    if (focus == "display") {
        f.click("cmdPantalla");
        QVERIFY(QTest::qWaitForWindowActive(f.console().display()));
    } else {
        f.widget(focus)->setFocus();
    }
    pressKeys(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.caption("lblPunto"), QStringLiteral("AO"));
    QCOMPARE(f.caption("lblTipo"), QStringLiteral("IPPON"));
    QCOMPARE(f.backColor("cmdHansokuC1Ao"), OleColor(0x8000000F));
    pressKeys(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.caption("lblAo"), QStringLiteral("0"));
    pressKeys(Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
    QCOMPARE(f.caption("lblAo"), QStringLiteral("3"));
    QCOMPARE(history(f).redoSteps(), 1u);
}

void UndoTest::undoKeyInATextBoxUndoesTheTyping_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("a point log") << "txtAca";
    QTest::newRow("the step box") << "txtSeg";
}

void UndoTest::undoKeyInATextBoxUndoesTheTyping()
{
    QFETCH(QString, box);
    ConsoleFixture f;
    f.showActive();
    play(f, kPaused + QStringList{"cmdAcaIppon"});
    const QString before = f.caption(box);
    f.widget(box)->setFocus();
    QTest::keyClicks(f.widget(box), "7");
    QVERIFY(f.caption(box) != before);
    pressKeys(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.caption(box), before);
    QCOMPARE(f.caption("lblAca"), QStringLiteral("3"));
    QCOMPARE(history(f).undoSteps(), 1u);
    QCOMPARE(history(f).redoSteps(), 0u);
}

void UndoTest::heldUndoKeyUndoesOnce()
{
    ConsoleFixture f;
    f.showActive();
    play(f, kPaused + QStringList{"cmdAoYuko", "cmdAoYuko", "cmdAoYuko"});
    QWindow* window = QGuiApplication::focusWindow();
    QVERIFY(window);
    QTest::simulateEvent(window, true, Qt::Key_Z, Qt::ControlModifier, QString(), false);
    for (int i = 0; i < 5; ++i) {
        QTest::simulateEvent(window, false, Qt::Key_Z, Qt::ControlModifier, QString(), true);
        QTest::simulateEvent(window, true, Qt::Key_Z, Qt::ControlModifier, QString(), true);
    }
    QTest::simulateEvent(window, false, Qt::Key_Z, Qt::ControlModifier, QString(), false);
    QCOMPARE(f.caption("lblAo"), QStringLiteral("2"));
}

void UndoTest::undoKeyWaitsWhileAMessageBoxIsOpen()
{
    // The application's own box, modal, opened by a cancel on an empty log and closed as the operator would.
    setApplicationEndHandler([] {});
    ModalMessageBox messages;
    frmKumite console(messages);
    messages.setParent(&console);
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    console.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&console));
    for (const QString& name : kPaused + QStringList{"cmdAcaIppon"})
        QTest::mouseClick(console.findChild<QWidget*>(name), Qt::LeftButton);

    QString scoreWhileOpen;
    bool boxSeen = false;
    int waits = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QGuiApplication::focusWindow() != box->windowHandle() && ++waits < 500) {
            box->activateWindow();
            return;
        }
        boxSeen = true;
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&console, Qt::Key_Z, Qt::ControlModifier);
        scoreWhileOpen = console.lblAca->caption();
        closer.stop();
        box->button(QMessageBox::Ok)->click();
    });
    closer.start(10);
    QTest::mouseClick(console.cmdAnularAo, Qt::LeftButton);
    QVERIFY(boxSeen);
    QCOMPARE(scoreWhileOpen, QStringLiteral("3"));
    QCOMPARE(console.lblAca->caption(), QStringLiteral("3"));
    // Once the box is closed, the key undoes again.
    console.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&console));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(console.lblAca->caption(), QStringLiteral("0"));
    setApplicationEndHandler({});
}

void UndoTest::resetTooltipNamesTheUndoKey()
{
    ConsoleFixture f;
    QCOMPARE(f.widget("Command1")->toolTip(), QStringLiteral("Ctrl+Z devuelve el encuentro borrado"));
}

QTEST_MAIN(UndoTest)
#include "test_undo.moc"
