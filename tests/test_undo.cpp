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
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>

namespace {

// Ways into a state of the bout: a name is a mouse click on that control, "tick:N" N ticks of the clock,
// "type:box=text" the operator's text left in a box.
const QStringList kReady;
// One click on the start button leaves the clock running; a second click pauses it, as kPaused
// shows.
const QStringList kRunning{"cmdIniciar"};
const QStringList kPaused{"cmdIniciar", "cmdIniciar"};
// Sixty ticks from a running clock run out the minute the bout starts with, which is why later
// rows see FIN on the start button after "run:60000".
const QStringList kTimeUp{"cmdIniciar", "tick:60"};
// Aka scores a Yuko while the clock is paused, and the clock then runs to time up, so aka is ahead
// when time runs out.
const QStringList kAkaLeadsAtTimeUp{"cmdIniciar", "cmdIniciar", "cmdAcaYuko", "cmdIniciar", "tick:60"};
// Clicking the start button once more at time up gives the decision.
const QStringList kDecided = kAkaLeadsAtTimeUp + QStringList{"cmdIniciar"};
// Hansoku in category 1 follows an Ao Ippon given while the clock was paused.
const QStringList kDisqualified = kPaused + QStringList{"cmdAoIppon", "cmdHansokuC1Aka"};
// "REV" after the decision, the clock started again, and "REV" once more: the side frames open on a running clock.
const QStringList kReviewRunning = kDecided + QStringList{"cmdRevision", "cmdIniciar", "cmdRevision"};
// A bout with points, penalties, senshu, a typed remark and 12 seconds fought, then paused. The 12
// ticks leave 60 - 12 = 48 seconds, which is the 00:48 that undoneResetBringsTheBoutBack expects.
const QStringList kMidBout =
    kPaused + QStringList{"cmdAcaIppon",    "cmdAoYuko",   "cmdAoWazaAri",           "cmdChukokuC1Aka",
                          "cmdKeikokuC2Ao", "cmdSenshuao", "type:txtAca= / IPPON !", "cmdIniciar",
                          "tick:12",        "cmdIniciar"};

// The console on a clock that moves only when a step runs it, so that its ticks come through Timer1 as they do in
// the application.
FakeTimeSource& fakeClock(ConsoleFixture& f)
{
    // The unique_ptr hands ownership of the source to Timer1, so the reference returned below is
    // only good while Timer1 keeps this source.
    auto* time = new FakeTimeSource;
    f.console().Timer1->setTimeSource(std::unique_ptr<TimeSource>(time));
    return *time;
}

// The operator's typing, key by key: a click into the box, then the text typed at its end ("keys:"), at its
// start ("front:"), three letters before its end ("into:"), or over all it held ("over:").
void typeKeys(ConsoleFixture& f, const QString& how, const QString& name, const QString& text)
{
    // The box is looked up by its object name, and the click gives it the keyboard focus as the
    // operator's click would.
    QWidget* box = f.widget(name);
    QTest::mouseClick(box, Qt::LeftButton);
    if (how == "over") {
        // Ctrl+A selects all the text, so the typed text replaces it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    } else if (how == "front") {
        // Ctrl+Home puts the cursor before the first character.
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    } else {
        // Ctrl+End puts the cursor after the last character.
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        // Three Left presses put the cursor three characters before the end. With " / YUKO /
        // IPPON" in the box, typing "!" gives " / YUKO / IP!PON".
        if (how == "into")
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(box, Qt::Key_Left);
    }
    // keyClicks sends each character as a key event, so the box's own undo stack records the
    // typing. f.setText, used by "type:", leaves no key events.
    QTest::keyClicks(box, text);
}

// Further ways in, for a console on a fake clock (`time`): "run:N" runs the clock N ms, its ticks through Timer1;
// "keys:", "front:", "into:" and "over:" (box=text) type with the keys; "open:N" keeps the next message box open while
// the clock runs N ms.
void play(ConsoleFixture& f, const QStringList& steps, FakeTimeSource* time = nullptr)
{
    for (const QString& step : steps) {
        // There is one lookup per step. It is -1 for steps without '=', and only the branches for
        // steps that carry a box and text use it.
        const qsizetype equals = step.indexOf('=');
        if (step.startsWith("tick:")) {
            // The count after "tick:" goes to the fixture as it is. Ticks need no fake clock.
            f.tick(step.mid(5).toInt());
        } else if (step.startsWith("type:")) {
            // The name sits between "type:" and '='. For example, "type:txtSeg=5" sets "5" into
            // txtSeg.
            f.setText(step.mid(5, equals - 5), step.mid(equals + 1));
        } else if (step.startsWith("run:")) {
            // This needs a time source passed in. Only callers that pass the fake clock use "run:"
            // and "open:" steps.
            time->advance(std::chrono::milliseconds(step.mid(4).toInt()));
        } else if (QStringList{"keys", "over", "front", "into"}.contains(step.section(':', 0, 0))) {
            const qsizetype colon = step.indexOf(':');
            // "into:txtAca=!" splits into how "into", box "txtAca" and text "!".
            typeKeys(f, step.left(colon), step.mid(colon + 1, equals - colon - 1), step.mid(equals + 1));
        } else if (step.startsWith("open:")) {
            // The hook is installed here and fires when the next click opens a message box.
            const auto open = std::chrono::milliseconds(step.mid(5).toInt());
            // The flag is shared by the lambda copies, so the clock advances only for the first
            // box shown while the hook stays installed. The box a step opens is the only one whose
            // time is counted.
            auto first = std::make_shared<bool>(true);
            // The lambda captures `time` by value. For the same reason as "run:", this needs a
            // fake clock.
            f.messages.whileOpen = [time, open, first](const RecordingMessageBox::Shown&) {
                // std::exchange returns true once and leaves false behind.
                if (std::exchange(*first, false))
                    time->advance(open);
            };
        } else {
            // Any other step is taken as the object name of a control to click.
            f.click(step);
        }
    }
}

// The clock stopped as the operator would stop it: the pause of the start button where its caption pauses.
void stopClock(ConsoleFixture& f)
{
    // A clock that is already stopped is left alone, so the caption and colours are not changed by
    // a needless click.
    if (!f.timerRunning())
        return;
    // When the start button's caption begins with 'Y', a click on it is the operator's pause.
    // Otherwise Timer1 is disabled directly, which stops the ticks without touching the button's
    // caption.
    if (f.caption("cmdIniciar").startsWith('Y'))
        f.click("cmdIniciar");
    else
        f.console().Timer1->setEnabled(false);
}

// All that the operator and the audience see: every console control of the layout table (caption or text,
// colours, its own enabled flag, shown or hidden), the clock, and every label of the display.
QStringList bothWindows(ConsoleFixture& f)
{
    // One line per control, in the order of the layout table. Two snapshots are therefore compared
    // control by control, and a QCOMPARE failure shows the first line that differs.
    QStringList fields;
    // Walking the layout table, not the widget tree, gives the same order and set of names in
    // every console.
    for (const ControlRow& row : frmKumite::layout().controls) {
        const QString name = QString::fromLatin1(row.name);
        // The timer is recorded only as on or off. What is left of its current second is not part
        // of the snapshot.
        if (row.kind == ControlKind::Timer) {
            fields << name + (f.timerRunning() ? ": on" : ": off");
            continue;
        }
        // Pictures are skipped, so nothing about them takes part in the comparison.
        if (row.kind == ControlKind::Picture)
            continue;
        QWidget* control = f.widget(name);
        QString line = name + ": " + f.caption(name);
        // Only labels have a fore colour in the snapshot, written in hex.
        if (auto* label = qobject_cast<Label*>(control))
            line += QStringLiteral(" fore %1").arg(label->foreColor().value(), 0, 16);
        // Only buttons have a back colour in the snapshot.
        if (auto* button = qobject_cast<Button*>(control))
            line += QStringLiteral(" back %1").arg(button->backColor().value(), 0, 16);
        // WA_ForceDisabled is set only by the control's own setEnabled(false). A control disabled
        // only because its parent is disabled still reads as enabled here.
        line += control->testAttribute(Qt::WA_ForceDisabled) ? " disabled" : "";
        // isHidden reports only an explicit hide. Whether the console window itself is on screen
        // does not change it.
        line += control->isHidden() ? " hidden" : "";
        fields << line;
    }
    // The display's labels are added only if the display exists. Both snapshots of a comparison
    // must therefore have it created, or their lengths differ.
    if (frmPantalla* display = f.console().display())
        for (const ControlRow& row : frmPantalla::layout().controls)
            if (auto* label = display->findChild<Label*>(QString::fromLatin1(row.name)))
                fields << QStringLiteral("display %1: %2 fore %3")
                              .arg(row.name, label->caption())
                              .arg(label->foreColor().value(), 0, 16);
    // The list is not sorted, and its order is that of the two layout tables.
    return fields;
}

// The display exists, as it does after any undo has written the mirrored captions back.
void createDisplay(ConsoleFixture& f)
{
    // Calling the change handler of lblAca is what brings the display into being here.
    f.console().lblAca_Change();
}

// Both windows in a state, the clock stopped, in a console of their own.
QStringList seenAfter(const QStringList& steps)
{
    // Each snapshot comes from a fresh console, so the steps of one state leave no history or
    // timer in another.
    ConsoleFixture f;
    createDisplay(f);
    play(f, steps);
    // The snapshot is taken with the clock stopped. A state reached on a running clock is compared
    // as it looks once paused.
    stopClock(f);
    return bothWindows(f);
}

UndoHistory& history(ConsoleFixture& f)
{
    // The history is owned by the console and lives as long as the fixture does.
    return f.console().undoHistory();
}

// A key pressed and released with its modifiers into the window that has the keyboard focus.
void pressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The window with the focus receives the key, so the console, the display or a message box
    // gets it, whichever is active.
    QWindow* window = QGuiApplication::focusWindow();
    // QVERIFY returns only from this helper. If no window has the focus, the key is not sent and
    // the test is marked as failed.
    QVERIFY(window);
    QTest::keyClick(window, key, modifiers);
}

} // namespace

// A QtTest object: QTEST_MAIN runs each private slot in turn, and for each test with a _data slot
// it runs the test once per row.
class UndoTest : public QObject {
    Q_OBJECT
  private slots:
    // This runs once, before any test, so every console is built in a set-up application.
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
    void undoTakesBackWhatTheClickDid_data();
    void undoTakesBackWhatTheClickDid();
    void undoKeyWhileTheClockRunsPausesFirst();
    void redoKeyWhileTheClockRunsDoesNothing();
    void keysUndoAndRedo_data();
    void keysUndoAndRedo();
    void undoKeyInATextBoxUndoesTheTyping_data();
    void undoKeyInATextBoxUndoesTheTyping();
    void undoKeyReachesTheBoutWhereTheProgramMovedTheFocus_data();
    void undoKeyReachesTheBoutWhereTheProgramMovedTheFocus();
    void boxBeingTypedInKeepsTheUndoKeys_data();
    void boxBeingTypedInKeepsTheUndoKeys();
    void logsShowTheirNewestEntryAfterUndoAndRedo();
    void heldUndoKeyUndoesOnce();
    void undoKeyWaitsWhileAMessageBoxIsOpen();
    void resetTooltipNamesTheUndoKey();
};

void UndoTest::undoAndRedoGiveBackBothWindows_data()
{
    // The steps that lead into the state come first, in the notation of play.
    QTest::addColumn<QStringList>("state");
    // This is the single click whose undo and redo are checked.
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
    // Typed minutes and seconds applied with OK on a fresh console.
    QTest::newRow("OK, ready") << QStringList{"type:txtMin=02", "type:txtSegus=30"} << "cmdOki";
    QTest::newRow("OK, after a reset") << kDecided + QStringList{"Command1", "type:txtMin=03"} << "cmdOki";
    QTest::newRow("+, paused") << QStringList{"cmdIniciar", "tick:20", "cmdIniciar", "type:txtSeg=5"} << "cmdPlus";
    QTest::newRow("+, running") << kRunning + QStringList{"tick:20", "type:txtSeg=5"} << "cmdPlus";
    // A step of 99 seconds is refused, and the step box is emptied. That box change is what makes
    // before and after differ.
    QTest::newRow("+ refused, the step emptied") << kPaused + QStringList{"type:txtSeg=99"} << "cmdPlus";
    QTest::newRow("+, time up") << kTimeUp + QStringList{"type:txtSeg=10"} << "cmdPlus";
    QTest::newRow("+, after a decision") << kDecided + QStringList{"type:txtSeg=3"} << "cmdPlus";
    QTest::newRow("-, paused") << QStringList{"cmdIniciar", "tick:20", "cmdIniciar", "type:txtSeg=5"} << "cmdMinus";
    // clang-format on
}

// Each row is checked in three consoles: one snapshot before the click, one after, and a third
// console where the click is undone, redone and undone again.
void UndoTest::undoAndRedoGiveBackBothWindows()
{
    QFETCH(QStringList, state);
    QFETCH(QString, action);
    // The before snapshot, with the display created and the clock stopped as seenAfter leaves it.
    const QStringList before = seenAfter(state);
    // The after snapshot, taken in a console of its own that plays the state and then the action.
    const QStringList after = seenAfter(state + QStringList{action});
    // This guard stops a row whose click changes nothing from passing trivially, since undoing
    // such a click would leave both windows equal anyway.
    QVERIFY2(before != after, "the action changes something");

    ConsoleFixture f;
    createDisplay(f);
    play(f, state);
    // The clicks of the state may have left steps of their own, so the count is measured against
    // this baseline.
    const std::size_t steps = history(f).undoSteps();
    f.click(action);
    // Each undoable click adds exactly one step, however much it changes on screen.
    QCOMPARE(history(f).undoSteps(), steps + 1);
    QVERIFY(history(f).undo());
    // After the undo, both windows must match the before snapshot control by control, including
    // colours, enabled flags and the display's labels.
    QCOMPARE(bothWindows(f), before);
    QVERIFY(history(f).redo());
    // The redo gives back exactly what the click did.
    QCOMPARE(bothWindows(f), after);
    // A second undo after the redo checks that redo left the step whole.
    QVERIFY(history(f).undo());
    QCOMPARE(bothWindows(f), before);
}

void UndoTest::undoneResetBringsTheBoutBack()
{
    ConsoleFixture f;
    // Minutes 02 and seconds 00 are typed before the reset, so the reset takes its time from them.
    // Hansoku-Chui on Ao is the last entry before it.
    play(f, kMidBout + QStringList{"type:txtMin=02", "type:txtSegus=00", "cmdHansokuChuiC1Ao"});
    f.click("Command1");
    // The reset zeros the score and puts the typed 02:00 on the display.
    QCOMPARE(f.caption("lblAca"), QStringLiteral("0"));
    QCOMPARE(f.displayCaption("lblTiempo"), QStringLiteral("02:00"));

    // Undoing the reset must bring back every part of the bout that the reset cleared.
    QVERIFY(history(f).undo());
    // 00:48 is the 60 seconds less the 12 ticks of kMidBout. The other pairs are the score, senshu
    // and the last call as they stood before the reset.
    const QStringList expected{"lblAca=3",        "lblAo=3",     "lblSenshuao=SENSHU",  "lblSenshuaca=",
                               "lblTiempo=00:48", "lblPunto=AO", "lblTipo=HANSOKU-CHUI"};
    // Each pair is checked on the console and on the display, because both captions were
    // overwritten by the reset.
    for (const QString& pair : expected) {
        const QString name = pair.section('=', 0, 0);
        QCOMPARE(name + "=" + f.caption(name), pair);
        QCOMPARE(name + "=" + f.displayCaption(name), pair);
    }
    // Text left in a log box by "type:" comes back with the log as it was.
    QCOMPARE(f.caption("txtAca"), QStringLiteral(" / IPPON !"));
    QCOMPARE(f.caption("txtAo"), QStringLiteral(" / YUKO / WAZA-ARI"));
    QCOMPARE(f.backColor("cmdChukokuC1Aka"), OleColor(0xFFC0FF));
    QCOMPARE(f.backColor("cmdKeikokuC2Ao"), OleColor(0xFF80FF));
    QCOMPARE(f.backColor("cmdHansokuChuiC1Ao"), OleColor(0xFF00FF));
    QCOMPARE(f.displayForeColor("lblPunto"), OleColor(0xFF0000));
    QCOMPARE(f.displayForeColor("lblTipo"), OleColor(0xC00000));
    QCOMPARE(f.caption("txtMin"), QStringLiteral("02")); // typed, not undone
    // The Aka Ippon button is enabled again after the undo.
    QVERIFY(f.enabled("cmdAcaIppon"));
}

void UndoTest::manyLevelsBackToTheStart()
{
    // The start and pause of kPaused leave no step, as notUndoable shows, so this is the state
    // that undoing every step should return to.
    const QStringList first = seenAfter(kPaused);
    ConsoleFixture f;
    createDisplay(f);
    // Nine clicks, each a change, so nine steps. The second Hansoku after REV is a step of its
    // own.
    play(f, kPaused + QStringList{"cmdAcaIppon", "cmdAoYuko", "cmdSenshuao", "cmdChukokuC1Aka", "Command1",
                                  "cmdAoIppon", "cmdHansokuC2Ao", "cmdRevision", "cmdHansokuC2Ao"});
    const QStringList last = bothWindows(f);
    int undone = 0;
    // undo returns false once the history is empty, which ends the loop.
    while (history(f).undo())
        ++undone;
    // This is the count of the nine clicks above. The clicks of kPaused add none.
    QCOMPARE(undone, 9);
    QCOMPARE(bothWindows(f), first);
    // Each redo counts back down, so reaching 0 means every undone step came back.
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
    // The 300-letter remark sits before every entry, so each comparison covers it too.
    play(f, kPaused + QStringList{"type:txtAca=" + QString(300, u'r')});
    QList<QStringList> logs;
    for (int i = 0; i < kPoints; ++i) {
        // The logs are recorded before click i, so logs[i] is what undoing that click must give
        // back.
        logs.append({f.caption("txtAca"), f.caption("txtAo")});
        f.click(i % 2 ? "cmdAoYuko" : "cmdAcaYuko");
        // Indices 0, 97, 194 and so on up to 1067 (12 in all) add a cancel on the side that just
        // scored. Its log is not empty, so the cancel is a step of its own.
        if (i % 97 == 0)
            f.click(i % 2 ? "cmdAnularAo" : "cmdAnularAca"); // a cancel shortens the log the next point extends
    }
    // Walking back from the last point, an index that had a cancel takes two undos: first the
    // cancel, then the point.
    for (int i = kPoints - 1; i >= 0; --i) {
        if ((i % 97) == 0)
            QVERIFY(history(f).undo());
        QVERIFY(history(f).undo());
        // After both undos, the two logs must equal letter for letter what they were before click
        // i.
        QCOMPARE((QStringList{f.caption("txtAca"), f.caption("txtAo")}), logs[i]);
    }
    // With 1100 points and 12 cancels undone, 1112 steps in all, the history is empty. kPaused and
    // "type:" added nothing.
    QVERIFY(!history(f).undo());
}

void UndoTest::notUndoable_data()
{
    QTest::addColumn<QStringList>("state");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("start, pause, resume") << kReady << QStringList{"cmdIniciar", "cmdIniciar", "cmdIniciar"};
    // Sixty seconds of the fake clock run through every tick, the warning and time up, all through
    // Timer1.
    QTest::newRow("ticks, warning and time up") << kRunning << QStringList{"run:60000"};
    // Typing with keys into a log, the minutes and the step leaves no step.
    QTest::newRow("typing") << kPaused << QStringList{"keys:txtAca=x", "over:txtMin=03", "over:txtSeg=7"};
    // The button that shows the display is not undoable either.
    QTest::newRow("the display's button") << kPaused << QStringList{"cmdPantalla"};
}

void UndoTest::notUndoable()
{
    QFETCH(QStringList, state);
    QFETCH(QStringList, steps);
    ConsoleFixture f;
    // The console is shown and active so that key events reach its boxes.
    f.showActive();
    // The fake clock is installed before any step, so "run:" moves Timer1 and nothing else moves
    // it.
    FakeTimeSource& time = fakeClock(f);
    // The reset appended to each state adds one step, so the count starts from a known 1 whatever
    // the state.
    play(f, state + QStringList{"Command1"}, &time);
    QCOMPARE(history(f).undoSteps(), 1u);
    play(f, steps, &time);
    // The count is still 1, so none of the steps added a step.
    QCOMPARE(history(f).undoSteps(), 1u);
}

void UndoTest::clickThatChangesNothingIsNoStep_data()
{
    QTest::addColumn<QStringList>("state");
    QTest::addColumn<QString>("action");
    // Ao has no points in kPaused, so his log is empty and the cancel changes nothing.
    QTest::newRow("cancel on an empty log") << kPaused << "cmdAnularAo";
    // Senshu given again to the side that already holds it.
    QTest::newRow("senshu given again") << kPaused + QStringList{"cmdSenshuaca"} << "cmdSenshuaca";
    // Minutes of 00 are refused by OK.
    QTest::newRow("OK refused") << kReady + QStringList{"type:txtMin=00"} << "cmdOki";
}

void UndoTest::clickThatChangesNothingIsNoStep()
{
    QFETCH(QStringList, state);
    QFETCH(QString, action);
    ConsoleFixture f;
    // A + of five seconds gives one step, which the undo below turns into a redo step.
    play(f, state + QStringList{"type:txtSeg=5", "cmdPlus"});
    QVERIFY(history(f).undo()); // a step to redo, which a click that changes nothing leaves alone
    const std::size_t steps = history(f).undoSteps();
    f.click(action);
    // The click adds no step.
    QCOMPARE(history(f).undoSteps(), steps);
    // The redo step survives, unlike after a click that changes something, as
    // newActionDropsTheRedoHistory shows.
    QCOMPARE(history(f).redoSteps(), 1u);
}

void UndoTest::newActionDropsTheRedoHistory()
{
    ConsoleFixture f;
    play(f, kPaused + QStringList{"cmdAoIppon", "cmdAoYuko"});
    QVERIFY(history(f).undo());
    QVERIFY(history(f).undo());
    // Both points are undone, so two steps wait to be redone.
    QCOMPARE(history(f).redoSteps(), 2u);
    f.click("cmdAcaYuko");
    // A new change clears every redo step.
    QCOMPARE(history(f).redoSteps(), 0u);
    QVERIFY(!history(f).redo());
    // Aka has 1 from the Yuko. Ao is back at 0 because both of his points stay undone.
    QCOMPARE(f.caption("lblAca"), QStringLiteral("1"));
    QCOMPARE(f.caption("lblAo"), QStringLiteral("0"));
}

void UndoTest::undoTakesBackWhatTheClickDid_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("undone");
    QTest::addColumn<QStringList>("redone");
    // The last click of the steps is the one undone, by Ctrl+Z with the focus on the start button. "remaining" is
    // what Timer1 has left of its second, in ms.
    // clang-format off
    QTest::newRow("ticks after it: fought time stays fought")
        << QStringList{"cmdIniciar", "run:6400", "cmdIniciar", "over:txtSeg=10", "cmdMinus", "cmdIniciar", "run:9000"}
        << QStringList{"lblTiempo=00:45", "remaining=600", "cmdIniciar=TSUZUKETE", "txtSeg=10"}
        << QStringList{"lblTiempo=00:35", "remaining=600"};
    // 10 s run gives 00:50, then the Yuko, then 3 s more gives 00:47. Undoing the point leaves
    // 00:47 and pauses the clock.
    QTest::newRow("a point: the clock keeps its running time")
        << QStringList{"cmdIniciar", "run:10000", "cmdIniciar", "cmdAcaYuko", "cmdIniciar", "run:3000"}
        << QStringList{"lblTiempo=00:47", "running=off", "lblAca=0"} << QStringList{"lblTiempo=00:47", "lblAca=1"};
    QTest::newRow("a penalty: the clock keeps its running time")
        << QStringList{"cmdIniciar", "run:10000", "cmdIniciar", "cmdChukokuC2Ao", "cmdIniciar", "run:3000"}
        << QStringList{"lblTiempo=00:47", "running=off"} << QStringList{"lblTiempo=00:47"};
    // Run 10 s to 00:50, add 5 to get 00:55, then run 3 s to 00:52. Undoing the + takes the 5 back
    // off: 52 - 5 = 47. 1000 ms remain because 10 s is a whole number of seconds.
    QTest::newRow("+, then the clock ran")
        << QStringList{"cmdIniciar", "run:10000", "cmdIniciar", "over:txtSeg=5", "cmdPlus", "cmdIniciar", "run:3000"}
        << QStringList{"lblTiempo=00:47", "remaining=1000", "running=off"} << QStringList{"lblTiempo=00:52"};
    // 27.3 s run leaves 00:33 with 700 ms of the second left. The reset sets 01:00 on a clock that
    // keeps running, and 6 s later it shows 00:54. Undoing the reset gives the bout back with
    // those 6 s fought, 33 - 6 = 27, still 700 ms into the second.
    QTest::newRow("a stray reset on a running clock")
        << QStringList{"cmdIniciar", "cmdIniciar", "cmdAcaIppon", "cmdIniciar", "run:27300", "Command1", "run:6000"}
        << QStringList{"lblAca=3", "txtAca= / IPPON", "lblTiempo=00:27", "remaining=700", "lblPunto=AKA"}
        << QStringList{"lblAca=0", "txtAca=", "lblTiempo=00:54", "remaining=1000", "lblPunto=-"};
    // 5.5 s after OK the clock shows 01:55 with 500 ms left. Undone, it is the old minute less the
    // same 5.5 s: 00:55.
    QTest::newRow("OK, then the clock ran")
        << QStringList{"over:txtMin=02", "over:txtSegus=00", "cmdOki", "cmdIniciar", "run:5500"}
        << QStringList{"lblTiempo=00:55", "remaining=500"}
        << QStringList{"lblTiempo=01:55", "remaining=500"};
    // The reset puts the running clock back to 01:00. The refused + opens a box, and 2.6 s pass
    // behind it: two ticks and 600 ms, so 00:58 with 400 ms left. Those ticks stay after undo and
    // redo. The refusal empties the step, so redo shows 0.
    QTest::newRow("ticks behind its message box are the clock's")
        << QStringList{"cmdIniciar", "run:10000", "Command1", "over:txtSeg=99", "open:2600", "cmdPlus"}
        << QStringList{"txtSeg=99", "lblTiempo=00:58", "remaining=400", "running=off"}
        << QStringList{"txtSeg=0", "lblTiempo=00:58"};
    // 50 s run gives 00:10, then the Yuko, then 10 s more reach time up. Undoing the Yuko keeps
    // FIN and TIEMPO and takes back only the point and its entry.
    QTest::newRow("time up after it stays")
        << QStringList{"cmdIniciar", "run:50000", "cmdIniciar", "cmdAcaYuko", "cmdIniciar", "run:10000"}
        << QStringList{"lblAca=0", "txtAca=", "lblTiempo=00:00", "cmdIniciar=FIN", "lblPunto=TIEMPO", "lblTipo=FINALIZADO", "running=off"}
        << QStringList{"lblAca=1", "txtAca= / YUKO", "lblTiempo=00:00", "cmdIniciar=FIN", "lblPunto=TIEMPO"};
    // The refused + left 01:00. A step of 7 typed afterwards is kept by undo and redo.
    QTest::newRow("a step typed after it stays")
        << QStringList{"cmdIniciar", "cmdIniciar", "over:txtSeg=99", "cmdPlus", "over:txtSeg=7"}
        << QStringList{"txtSeg=7", "lblTiempo=01:00"}
        << QStringList{"txtSeg=7"};
    // The remark typed after the entry stays when the entry goes: " / YUKO ok" becomes " ok".
    QTest::newRow("a remark typed into its log stays")
        << QStringList{"cmdIniciar", "cmdIniciar", "cmdAcaYuko", "keys:txtAca= ok"}
        << QStringList{"lblAca=0", "txtAca= ok", "lblPunto=-"}
        << QStringList{"lblAca=1", "txtAca= / YUKO ok", "lblPunto=AKA"};
    // Text typed before the first entry stays. Only the last entry, " / IPPON", is taken off and
    // given back.
    QTest::newRow("a remark typed before its entry stays")
        << QStringList{"cmdIniciar", "cmdIniciar", "cmdAcaYuko", "cmdAcaIppon", "front:txtAca=ok"}
        << QStringList{"lblAca=1", "txtAca=ok / YUKO"}
        << QStringList{"lblAca=4", "txtAca=ok / YUKO / IPPON"};
    // "!" typed inside the last entry: the log keeps its typed text through undo and redo, and
    // only the score changes.
    QTest::newRow("typing into its entry: the log stays as typed")
        << QStringList{"cmdIniciar", "cmdIniciar", "cmdAcaYuko", "cmdAcaIppon", "into:txtAca=!"}
        << QStringList{"lblAca=1", "txtAca= / YUKO / IP!PON"}
        << QStringList{"lblAca=4", "txtAca= / YUKO / IP!PON"};
    // The cancel's undo puts " / YUKO" back before the "!" that was typed after the cancel.
    QTest::newRow("a remark typed into its cancelled entry")
        << QStringList{"cmdIniciar", "cmdIniciar", "cmdAcaYuko", "cmdAnularAca", "keys:txtAca=!"}
        << QStringList{"lblAca=1", "txtAca= / YUKO!"}
        << QStringList{"lblAca=0", "txtAca=!"};
    // Only the last click is undone. The earlier Aka Yuko keeps its point and the AKA/YUKO call
    // returns.
    QTest::newRow("another action after it is undone first")
        << QStringList{"cmdIniciar", "cmdIniciar", "cmdAcaYuko", "cmdAoIppon"}
        << QStringList{"lblAo=0", "lblAca=1", "txtAo=", "lblPunto=AKA", "lblTipo=YUKO"}
        << QStringList{"lblAo=3", "lblAca=1", "txtAo= / IPPON", "lblPunto=AO", "lblTipo=IPPON"};
    // clang-format on
}

// Each field as the rule gives it, on the console and, for a mirrored caption, on the display.
static void expectFields(ConsoleFixture& f, const QStringList& fields)
{
    // Each pair is "name=value". section(1) keeps the rest whole, so a value may itself contain
    // '='.
    for (const QString& pair : fields) {
        const QString name = pair.section('=', 0, 0);
        const QString value = pair.section('=', 1);
        // "remaining" is what Timer1 has left of its current second, in ms.
        if (name == "remaining") {
            QCOMPARE(name + "=" + QString::number(f.console().Timer1->remainingTime()), pair);
        } else if (name == "running") {
            QCOMPARE(name + (f.timerRunning() ? "=on" : "=off"), pair);
        } else {
            QCOMPARE(name + "=" + f.caption(name), pair);
            // Captions that the fixture lists as mirrored are checked on the display too, with
            // "display " prefixed so a failure shows which window differs.
            if (ConsoleFixture::kMirrored.contains(name))
                QCOMPARE("display " + name + "=" + f.displayCaption(name), "display " + pair);
        }
    }
}

// The undo key as the operator presses it, with the focus on the start button, where no box takes it.
static void pressUndoKey(ConsoleFixture& f, bool redo)
{
    // The focus goes to the start button, where no text box takes Ctrl+Z for its own typing.
    f.widget("cmdIniciar")->setFocus();
    if (redo)
        pressKeys(Qt::Key_Y, Qt::ControlModifier);
    else
        pressKeys(Qt::Key_Z, Qt::ControlModifier);
}

void UndoTest::undoTakesBackWhatTheClickDid()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, undone);
    QFETCH(QStringList, redone);
    ConsoleFixture f;
    // The console is shown and active so the undo keys reach it.
    f.showActive();
    createDisplay(f);
    // The fake clock is installed after the display is created, and before any step, so every
    // "run:" moves Timer1.
    FakeTimeSource& time = fakeClock(f);
    play(f, steps, &time);
    const std::size_t stepsBefore = history(f).undoSteps();
    pressUndoKey(f, false);
    // The key undid exactly one step, so the rows' expectations rest on one undo.
    QCOMPARE(history(f).undoSteps(), stepsBefore - 1);
    expectFields(f, undone);
    pressUndoKey(f, true);
    // The redo key gives the step back, so the count is as before the undo.
    QCOMPARE(history(f).undoSteps(), stepsBefore);
    expectFields(f, redone);
}

void UndoTest::undoKeyWhileTheClockRunsPausesFirst()
{
    // Paused 600 ms into a second, the clock resumes 400 ms before its next tick, as after F12.
    auto pausedAt600ms = [](ConsoleFixture& f, auto stop) {
        // Each console gets its own fake clock, owned by its Timer1.
        auto* time = new FakeTimeSource;
        f.console().Timer1->setTimeSource(std::unique_ptr<TimeSource>(time));
        play(f, kPaused + QStringList{"cmdAoIppon", "cmdIniciar"});
        // 3600 ms is three ticks, which take 01:00 to 00:57, with 600 ms fought into the next
        // second.
        time->advance(std::chrono::milliseconds(3600));
        stop();
        // remainingTime is read after the stop, so it is what a resume would wait for before the
        // next tick.
        return f.console().Timer1->remainingTime();
    };
    int expected = 0;
    {
        ConsoleFixture byStartKey; // one console shown at a time: keys go to the active one
        byStartKey.showActive();
        // Stopping with F12 on the first console gives the expected remaining time.
        expected = pausedAt600ms(byStartKey, [&] { byStartKey.press(Qt::Key_F12); });
        QCOMPARE(byStartKey.caption("lblTiempo"), QStringLiteral("00:57"));
    }

    ConsoleFixture f;
    f.showActive();
    // Ctrl+Z on a running clock must pause it first, keeping the same 400 ms, and then undo the
    // Ippon.
    const int remaining = pausedAt600ms(f, [] { pressKeys(Qt::Key_Z, Qt::ControlModifier); });
    QCOMPARE(remaining, expected);
    // 1000 - 600 = 400 ms left before the next tick.
    QCOMPARE(remaining, 400);
    QVERIFY(!f.timerRunning());
    // The caption and colour are those of a clock paused by its own button.
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("TSUZUKETE"));
    QCOMPARE(f.backColor("cmdIniciar"), OleColor(0x00C000));
    QCOMPARE(f.caption("lblAo"), QStringLiteral("0")); // the Ippon undone
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:57"));
    // The Ao Ippon button is enabled again once its point is undone.
    QVERIFY(f.enabled("cmdAoIppon"));
}

void UndoTest::redoKeyWhileTheClockRunsDoesNothing()
{
    ConsoleFixture f;
    f.showActive();
    play(f, kPaused + QStringList{"cmdAoIppon"});
    // The Ippon is undone, which leaves one step to redo.
    QVERIFY(history(f).undo());
    // The clock runs from here on.
    f.click("cmdIniciar");
    const QStringList running = bothWindows(f);
    // Both redo keys, pressed while the clock runs, must change neither window.
    pressKeys(Qt::Key_Y, Qt::ControlModifier);
    pressKeys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(bothWindows(f), running);
    // The redo step is still there for after the pause.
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
    // Redo pressed with the display window active rather than the console.
    QTest::newRow("Ctrl+Y, the display active") << "display" << int(Qt::ControlModifier) << int(Qt::Key_Y);
}

void UndoTest::keysUndoAndRedo()
{
    QFETCH(QString, focus);
    QFETCH(int, redoModifiers);
    QFETCH(int, redoKey);
    ConsoleFixture f;
    f.showActive();
    // Ippon then Hansoku on Ao: two steps, undone one after the other below.
    play(f, kPaused + QStringList{"cmdAoIppon", "cmdHansokuC1Ao"});
    if (focus == "display") {
        f.click("cmdPantalla");
        // Waiting for the display to be active ensures the keys below go to the display, not the
        // console.
        QVERIFY(QTest::qWaitForWindowActive(f.console().display()));
    } else {
        f.widget(focus)->setFocus();
    }
    // The first Ctrl+Z undoes the Hansoku. Its button colour and the last call go back to what the
    // Ippon left.
    pressKeys(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.caption("lblPunto"), QStringLiteral("AO"));
    QCOMPARE(f.caption("lblTipo"), QStringLiteral("IPPON"));
    QCOMPARE(f.backColor("cmdHansokuC1Ao"), OleColor(0x8000000F));
    // The second Ctrl+Z takes back the Ippon.
    pressKeys(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.caption("lblAo"), QStringLiteral("0"));
    // One redo gives the Ippon back.
    pressKeys(Qt::Key(redoKey), Qt::KeyboardModifiers(redoModifiers));
    QCOMPARE(f.caption("lblAo"), QStringLiteral("3"));
    // The Hansoku is still waiting to be redone.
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
    // The Ippon is the only step.
    play(f, kPaused + QStringList{"cmdAcaIppon"});
    const QString before = f.caption(box);
    f.widget(box)->setFocus();
    // One key typed into the focused box makes an edit of the box's own.
    QTest::keyClicks(f.widget(box), "7");
    QVERIFY(f.caption(box) != before);
    // Ctrl+Z goes to the box being typed in and takes back the "7".
    pressKeys(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.caption(box), before);
    // The Ippon stays given.
    QCOMPARE(f.caption("lblAca"), QStringLiteral("3"));
    // The bout's history is untouched: still one undo step and no redo.
    QCOMPARE(history(f).undoSteps(), 1u);
    QCOMPARE(history(f).redoSteps(), 0u);
}

void UndoTest::undoKeyReachesTheBoutWhereTheProgramMovedTheFocus_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("stepBox");
    // These keys run the bout to a decision without a mouse click.
    const QStringList byKeys{"F12", "F12", "F9", "F9", "F9"};
    QTest::newRow("a decision by keys") << QStringList{} << byKeys << "0";
    QTest::newRow("a decision by keys, a step typed before")
        << QStringList{"over:txtSeg=12", "focus:cmdIniciar"} << byKeys << "12";
    QTest::newRow("FIN clicked at time up")
        << QStringList{"cmdIniciar", "run:60000", "cmdIniciar"} << QStringList{} << "0";
}

// Where a click or a key disables the start button, the toolkit hands the focus on to the step box: the operator
// is not typing there, so Ctrl+Z undoes the decision and leaves the box alone.
void UndoTest::undoKeyReachesTheBoutWhereTheProgramMovedTheFocus()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, keys);
    QFETCH(QString, stepBox);
    ConsoleFixture f;
    f.showActive();
    FakeTimeSource& time = fakeClock(f);
    for (const QString& step : steps) {
        // Focus moves are done here, outside play, with a Tab reason.
        if (step.startsWith("focus:"))
            f.widget(step.mid(6))->setFocus(Qt::TabFocusReason);
        else
            play(f, {step}, &time);
    }
    for (const QString& key : keys)
        f.press(Qt::Key(Qt::Key_F1 + key.mid(1).toInt() - 1));
    QVERIFY(!f.enabled("cmdIniciar"));
    // The disabled start button has passed the focus on to the step box.
    QCOMPARE(QApplication::focusWidget(), f.widget("txtSeg"));
    const QString decided = f.caption("lblTipo");
    pressKeys(Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z in the step box still undid the decision, because no typing was under way there.
    QVERIFY2(f.caption("lblTipo") != decided, qPrintable(decided));
    QVERIFY(f.enabled("cmdIniciar"));
    // The step box keeps its value: 0 as it was, or the 12 typed before.
    QCOMPARE(f.caption("txtSeg"), stepBox);
    pressKeys(Qt::Key_Y, Qt::ControlModifier);
    // Ctrl+Y gives the same decision back.
    QCOMPARE(f.caption("lblTipo"), decided);
}

void UndoTest::boxBeingTypedInKeepsTheUndoKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("box");
    // Ippon, undone; then the operator clicks into the step box and types (or only clicks): the redo keys and a
    // Ctrl+Z too many are the box's, never the bout's.
    QTest::newRow("Ctrl+Y after typing") << "5" << int(Qt::Key_Y) << int(Qt::ControlModifier) << "5";
    QTest::newRow("Ctrl+Shift+Z after typing")
        << "5" << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << "5";
    QTest::newRow("Ctrl+Y, clicked in, nothing typed") << "" << int(Qt::Key_Y) << int(Qt::ControlModifier) << "0";
    QTest::newRow("Ctrl+Z, clicked in, nothing typed") << "" << int(Qt::Key_Z) << int(Qt::ControlModifier) << "0";
}

void UndoTest::boxBeingTypedInKeepsTheUndoKeys()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, box);
    ConsoleFixture f;
    f.showActive();
    // Aca Ippon and Ao Yuko give two steps. The first undo below takes back the Yuko.
    play(f, kPaused + QStringList{"cmdAcaIppon", "cmdAoYuko"});
    pressUndoKey(f, false);
    QCOMPARE(f.caption("lblAo"), QStringLiteral("0"));
    // Clicking into the step box makes it the box being typed in, even if nothing is typed.
    QTest::mouseClick(f.widget("txtSeg"), Qt::LeftButton);
    // End puts the cursor after the box's 0, so typing "5" gives "05".
    QTest::keyClick(f.widget("txtSeg"), Qt::Key_End);
    QTest::keyClicks(f.widget("txtSeg"), typed);
    // The key goes to the step box, not to the bout.
    pressKeys(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.caption("lblAo"), QStringLiteral("0"));
    QCOMPARE(f.caption("lblAca"), QStringLiteral("3"));
    // The undone Yuko is still waiting to be redone.
    QCOMPARE(history(f).redoSteps(), 1u);
    // The step box shows its 0 with the typed text after it.
    QCOMPARE(f.caption("txtSeg"), (typed.isEmpty() ? QStringLiteral("0") : QStringLiteral("0") + typed));
    Q_UNUSED(box);
}

void UndoTest::logsShowTheirNewestEntryAfterUndoAndRedo()
{
    ConsoleFixture f;
    f.showActive();
    play(f, kPaused);
    // Twelve pairs of Waza-Ari make both logs longer than their boxes, which the scroll-bar check
    // below needs.
    for (int i = 0; i < 12; ++i)
        play(f, {"cmdAoWazaAri", "cmdAcaWazaAri"});
    for (bool redo : {false, true}) {
        for (const char* name : {"txtAca", "txtAo"}) {
            // This cast assumes the log boxes are QPlainTextEdit.
            QScrollBar* bar = qobject_cast<QPlainTextEdit*>(f.widget(name))->verticalScrollBar();
            QVERIFY(bar->maximum() > 0);
            // Each box is scrolled to the top, so only the undo or redo can bring its end into
            // view.
            bar->setValue(0);
        }
        // The loop undoes the last Waza-Ari first and then redoes it, checking both directions.
        pressUndoKey(f, redo);
        // Each log shows its newest entry after the key.
        for (const char* name : {"txtAca", "txtAo"})
            QVERIFY2(f.endInView(name), name);
    }
}

void UndoTest::heldUndoKeyUndoesOnce()
{
    ConsoleFixture f;
    f.showActive();
    // Three Yukos leave Ao at 3.
    play(f, kPaused + QStringList{"cmdAoYuko", "cmdAoYuko", "cmdAoYuko"});
    QWindow* window = QGuiApplication::focusWindow();
    QVERIFY(window);
    // The first press is not an auto-repeat.
    QTest::simulateEvent(window, true, Qt::Key_Z, Qt::ControlModifier, QString(), false);
    for (int i = 0; i < 5; ++i) {
        // Five pairs of release and press marked as auto-repeat stand for holding the key down.
        QTest::simulateEvent(window, false, Qt::Key_Z, Qt::ControlModifier, QString(), true);
        QTest::simulateEvent(window, true, Qt::Key_Z, Qt::ControlModifier, QString(), true);
    }
    QTest::simulateEvent(window, false, Qt::Key_Z, Qt::ControlModifier, QString(), false);
    // Only the first press undid a Yuko: 3 - 1 = 2.
    QCOMPARE(f.caption("lblAo"), QStringLiteral("2"));
}

void UndoTest::undoKeyWaitsWhileAMessageBoxIsOpen()
{
    // The application's own box, modal, opened by a cancel on an empty log and closed as the operator would.
    setApplicationEndHandler([] {});
    // A real modal box, not the fixture's recorder, so the click on cancel blocks in the box's own
    // event loop.
    ModalMessageBox messages;
    frmKumite console(messages);
    messages.setParent(&console);
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    console.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&console));
    // kPaused plus Aca Ippon leaves lblAca at 3, which the keys below must not undo while the box
    // is open.
    for (const QString& name : kPaused + QStringList{"cmdAcaIppon"})
        QTest::mouseClick(console.findChild<QWidget*>(name), Qt::LeftButton);

    QString scoreWhileOpen;
    bool boxSeen = false;
    int waits = 0;
    // The click that opens the box blocks until the box closes. This timer acts from inside that
    // loop.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The handler waits up to 500 polls (about five seconds at 10 ms) for the box to take the
        // focus, and asks for it again on each poll.
        if (QGuiApplication::focusWindow() != box->windowHandle() && ++waits < 500) {
            box->activateWindow();
            return;
        }
        boxSeen = true;
        // Ctrl+Z is sent to the box and, directly, to the console behind it.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&console, Qt::Key_Z, Qt::ControlModifier);
        // The score is read while the box is still open.
        scoreWhileOpen = console.lblAca->caption();
        closer.stop();
        // Closing with OK ends the blocked click below.
        box->button(QMessageBox::Ok)->click();
    });
    // The timer polls every 10 ms.
    closer.start(10);
    // Ao's log is empty in this state, so the cancel opens the box.
    QTest::mouseClick(console.cmdAnularAo, Qt::LeftButton);
    QVERIFY(boxSeen);
    // Neither Ctrl+Z sent while the box was open took the Ippon back.
    QCOMPARE(scoreWhileOpen, QStringLiteral("3"));
    QCOMPARE(console.lblAca->caption(), QStringLiteral("3"));
    // Once the box is closed, the key undoes again.
    console.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&console));
    // With the box gone and the console active again, Ctrl+Z undoes the Ippon: 3 becomes 0.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(console.lblAca->caption(), QStringLiteral("0"));
    // The handler is cleared so it does not carry into later tests.
    setApplicationEndHandler({});
}

void UndoTest::resetTooltipNamesTheUndoKey()
{
    ConsoleFixture f;
    // The tooltip is compared to the exact Spanish text, word for word.
    QCOMPARE(f.widget("Command1")->toolTip(), QStringLiteral("Ctrl+Z devuelve el encuentro borrado"));
}

// QTEST_MAIN supplies main. It builds the QApplication and runs UndoTest's slots.
QTEST_MAIN(UndoTest)
#include "test_undo.moc"
