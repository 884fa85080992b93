// The function keys: each one is a click on its button, through real key events into the window that has
// the keyboard focus, wherever that focus is, once per press, and never while a message box is open.
#include "app/application_setup.h"
#include "app/frm_splash.h"
#include "console/key_map.h"
#include "controls/application_end.h"
#include "display/frm_pantalla.h"
#include "support/console_fixture.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <span>

namespace {

// Ways into a state of the bout, as the operator gets there: a name is a mouse click on that control,
// "tick:N" is N ticks of the clock.
const QStringList kReady;
const QStringList kRunning{"cmdIniciar"};
const QStringList kPaused{"cmdIniciar", "cmdIniciar"};
const QStringList kTimeUp{"cmdIniciar", "tick:60"};
const QStringList kDecided = kTimeUp + QStringList{"cmdIniciar"};
const QStringList kReviewed = kDecided + QStringList{"cmdRevision"};
const QStringList kDecidedByHansoku = kPaused + QStringList{"cmdHansokuC1Aka"};
const QStringList kDecidedByALead = kPaused + QStringList{"cmdAoIppon", "cmdAoIppon", "cmdAoIppon"};

// A window on the screen with the keyboard focus in it. Under X the window system gives the focus: the
// same tests run there too.
void showActive(QWidget* window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Every field a click could change, one line per control of the console's table, the clock, the messages
// shown and the display's mirrored labels.
QStringList snapshot(ConsoleFixture& f)
{
    QStringList fields;
    for (const ControlRow& row : frmKumite::layout().controls) {
        const QString name = QString::fromLatin1(row.name);
        switch (row.kind) {
        case ControlKind::Timer:
            fields << name + (f.timerRunning() ? ": on" : ": off");
            continue;
        case ControlKind::Picture:
            continue;
        default:
            break;
        }
        QWidget* control = f.widget(name);
        QString line = name + ": " + f.caption(name);
        if (auto* label = qobject_cast<Label*>(control))
            line += QStringLiteral(" fore %1").arg(label->foreColor().value(), 0, 16);
        if (auto* button = qobject_cast<Button*>(control))
            line += QStringLiteral(" back %1%2")
                        .arg(button->backColor().value(), 0, 16)
                        .arg(button->ownEnabled() ? "" : " disabled");
        if (qobject_cast<Frame*>(control))
            line += control->testAttribute(Qt::WA_ForceDisabled) ? " disabled" : "";
        line += f.visible(name) ? "" : " hidden";
        fields << line;
    }
    for (const RecordingMessageBox::Shown& shown : f.messages.shown)
        fields << "message: " + shown.text + " | " + shown.title;
    if (f.console().display())
        for (const QString& name : ConsoleFixture::kMirrored)
            fields << QStringLiteral("display %1: %2 fore %3")
                          .arg(name, f.displayCaption(name))
                          .arg(f.displayForeColor(name).value(), 0, 16);
    return fields;
}

// "name=value": the caption or text of a control, "Timer1=on" or "off", "message=" the last box's text.
QString field(ConsoleFixture& f, const QString& name)
{
    if (name == "Timer1")
        return f.timerRunning() ? "on" : "off";
    if (name == "message")
        return f.messages.shown.isEmpty() ? QString() : f.messages.shown.last().text;
    return f.caption(name);
}

void expectFields(ConsoleFixture& f, const QStringList& expected)
{
    for (const QString& pair : expected) {
        const qsizetype equals = pair.indexOf('=');
        const QString name = pair.left(equals);
        QCOMPARE(name + "=" + field(f, name), pair);
    }
}

QString buttonOf(Qt::Key key)
{
    for (const KeyMapRow& row : keyMap())
        if (row.key == key)
            return QString::fromLatin1(row.button);
    return {};
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setUpApplication(); }

    void keysLieAsTheButtonsOnTheConsole();
    void keyDoesWhatAClickDoes_data();
    void keyDoesWhatAClickDoes();
    void keyDoesNothingWhereAClickCannot_data();
    void keyDoesNothingWhereAClickCannot();
    void keyIgnoresAHiddenButton();
    void startKeyAfterAPointResumesTheClockOnly();
    void keysTypeNothingInATextBox_data();
    void keysTypeNothingInATextBox();
    void keysWorkWhileTheDisplayIsActive();
    void keysWaitWhileAMessageBoxIsOpen();
    void heldKeyActsOnce_data();
    void heldKeyActsOnce();
    void keyWithAModifierDoesNothing_data();
    void keyWithAModifierDoesNothing();
    void keyDuringAMousePressIsOneClick_data();
    void keyDuringAMousePressIsOneClick();
    void keysLeaveFocusTabSpaceAndEnterAlone();
    void tooltipsNameTheKeys();
    void readmeShowsTheSameKeyMap();
    void noKeyActsInTheSplash();
};

void KeyboardTest::keysLieAsTheButtonsOnTheConsole()
{
    QStringList rows;
    for (const KeyMapRow& row : keyMap())
        rows << keyName(row.key) + " " + row.button;
    QCOMPARE(rows, (QStringList{"F1 cmdAoYuko", "F2 cmdAoWazaAri", "F3 cmdAoIppon", "F4 cmdAnularAo", "F5 cmdSenshuao",
                                "F6 cmdSenshuaca", "F7 cmdAcaYuko", "F8 cmdAcaWazaAri", "F9 cmdAcaIppon",
                                "F10 cmdAnularAca", "F12 cmdIniciar"}));
}

void KeyboardTest::keyDoesWhatAClickDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("given");
    // The fields the key changes; none means that nothing at all changes.
    QTest::addColumn<QStringList>("expected");

    const auto row = [](const char* name, Qt::Key key, const QStringList& given, const QStringList& expected) {
        QTest::newRow(name) << int(key) << given << expected;
    };
    const QStringList nothing;

    // Ao's points, cancel and senshu
    row("F1 paused: Yuko", Qt::Key_F1, kPaused, {"lblAo=1", "txtAo= / YUKO", "lblPunto=AO", "lblTipo=YUKO"});
    row("F1 as the console opens", Qt::Key_F1, kReady, nothing);
    row("F2 time up: Waza-ari", Qt::Key_F2, kTimeUp, {"lblAo=2", "txtAo= / WAZA-ARI", "lblTipo=WAZA-ARI"});
    row("F2 running", Qt::Key_F2, kRunning, nothing);
    row("F3 paused: Ippon", Qt::Key_F3, kPaused, {"lblAo=3", "txtAo= / IPPON", "lblTipo=IPPON", "Timer1=off"});
    row("F3 paused, a lead of 8: the winner", Qt::Key_F3, kPaused + QStringList{"cmdAoIppon", "cmdAoWazaAri"},
        {"lblAo=8", "lblPunto=AO", "lblTipo=NO KACHI", "cmdIniciar=Iniciar"});
    row("F3 decided", Qt::Key_F3, kDecided, nothing);
    row("F3 after a review", Qt::Key_F3, kReviewed, {"lblAo=3", "lblTipo=IPPON"});
    row("F4 paused after a Yuko", Qt::Key_F4, kPaused + QStringList{"cmdAoYuko"},
        {"lblAo=0", "txtAo=", "lblTipo=YUKO"});
    row("F4 paused, empty log: the message", Qt::Key_F4, kPaused, {"message=AO AUN NO HA GENERADO PUNTOS", "lblAo=0"});
    row("F4 running after a Yuko", Qt::Key_F4, kPaused + QStringList{"cmdAoYuko", "cmdIniciar"}, nothing);
    row("F5 as the console opens", Qt::Key_F5, kReady, {"lblSenshuao=SENSHU", "lblSenshuaca="});
    row("F5 running, over Aka's senshu", Qt::Key_F5, kRunning + QStringList{"cmdSenshuaca"},
        {"lblSenshuao=SENSHU", "lblSenshuaca=", "Timer1=on"});

    // Aka's
    row("F6 decided", Qt::Key_F6, kDecided, {"lblSenshuaca=SENSHU", "lblSenshuao="});
    row("F7 paused: Yuko", Qt::Key_F7, kPaused, {"lblAca=1", "txtAca= / YUKO", "lblPunto=AKA", "lblTipo=YUKO"});
    row("F7 running", Qt::Key_F7, kRunning, nothing);
    row("F8 time up: Waza-ari", Qt::Key_F8, kTimeUp, {"lblAca=2", "txtAca= / WAZA-ARI", "lblTipo=WAZA-ARI"});
    row("F8 as the console opens", Qt::Key_F8, kReady, nothing);
    row("F9 paused: Ippon", Qt::Key_F9, kPaused, {"lblAca=3", "txtAca= / IPPON", "lblPunto=AKA", "lblTipo=IPPON"});
    row("F9 decided", Qt::Key_F9, kDecided, nothing);
    row("F10 time up after an Ippon", Qt::Key_F10, kTimeUp + QStringList{"cmdAcaIppon"},
        {"lblAca=0", "txtAca=", "lblTipo=IPPON"});
    row("F10 paused, empty log: the message", Qt::Key_F10, kPaused,
        {"message=AKA AUN NO HA GENERADO PUNTOS", "lblAca=0"});
    row("F10 running", Qt::Key_F10, kRunning, nothing);

    // The clock, whatever a click on the start button does at that moment
    row("F12 as the console opens: start", Qt::Key_F12, kReady, {"cmdIniciar=YAME !!!", "Timer1=on"});
    row("F12 running: pause", Qt::Key_F12, kRunning, {"cmdIniciar=TSUZUKETE", "Timer1=off"});
    row("F12 paused: resume", Qt::Key_F12, kPaused, {"cmdIniciar=YAME !!!", "Timer1=on"});
    row("F12 time up: the decision", Qt::Key_F12, kTimeUp,
        {"cmdIniciar=Iniciar", "lblPunto=HANTEI", "lblTipo=-", "Timer1=off"});
    row("F12 time up, Aka ahead: Aka wins", Qt::Key_F12, kTimeUp + QStringList{"cmdAcaYuko"},
        {"cmdIniciar=Iniciar", "lblPunto=AKA", "lblTipo=NO KACHI"});
    row("F12 decided", Qt::Key_F12, kDecided, nothing);
    row("F12 after a review: start", Qt::Key_F12, kReviewed, {"cmdIniciar=YAME !!!", "Timer1=on"});
}

void KeyboardTest::keyDoesWhatAClickDoes()
{
    QFETCH(int, key);
    QFETCH(QStringList, given);
    QFETCH(QStringList, expected);

    // One console at a time: two shown consoles would both claim the key.
    QStringList afterKey;
    {
        ConsoleFixture f;
        f.showActive();
        f.play(given);
        const QStringList before = snapshot(f);
        f.press(Qt::Key(key));
        afterKey = snapshot(f);
        if (expected.isEmpty())
            QCOMPARE(afterKey, before);
        else
            QVERIFY(afterKey != before);
        expectFields(f, expected);
    }
    // The same state, and a mouse click on the key's button: the same fields in the end.
    ConsoleFixture f;
    f.showActive();
    f.play(given);
    f.click(buttonOf(Qt::Key(key)));
    QCOMPARE(afterKey, snapshot(f));
}

void KeyboardTest::keyDoesNothingWhereAClickCannot_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("given");
    // The side frames are closed as the console opens, while the clock runs and once the bout is decided; the
    // start button once the bout is decided. The senshu buttons are never closed.
    using State = std::pair<const char*, QStringList>;
    const State sidesClosed[] = {{"as the console opens", kReady},
                                 {"running", kRunning},
                                 {"decided at time up", kDecided},
                                 {"decided by a Hansoku", kDecidedByHansoku},
                                 {"decided by a lead of 8", kDecidedByALead}};
    const State startClosed[] = {{"decided at time up", kDecided},
                                 {"decided by a Hansoku", kDecidedByHansoku},
                                 {"decided by a lead of 8", kDecidedByALead}};
    for (const KeyMapRow& row : keyMap()) {
        const QString button = QString::fromLatin1(row.button);
        if (button.startsWith("cmdSenshu"))
            continue;
        for (const auto& [state, given] :
             button == "cmdIniciar" ? std::span<const State>(startClosed) : std::span<const State>(sidesClosed))
            QTest::addRow("%s %s", qPrintable(keyName(row.key)), state) << int(row.key) << given;
    }
}

void KeyboardTest::keyDoesNothingWhereAClickCannot()
{
    QFETCH(int, key);
    QFETCH(QStringList, given);
    ConsoleFixture f;
    f.showActive();
    f.click("cmdPantalla"); // the display too must not change
    f.console().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.console()));
    f.play(given);
    const QString button = buttonOf(Qt::Key(key));
    QVERIFY(!f.enabled(button));
    const QStringList before = snapshot(f);
    QVERIFY(before.join('\n').contains("display lblTiempo"));
    f.press(Qt::Key(key));
    QCOMPARE(snapshot(f), before);
    f.click(button); // nor could the mouse
    QCOMPARE(snapshot(f), before);
}

void KeyboardTest::keyIgnoresAHiddenButton()
{
    // No mapped button is ever hidden by the bout; were one hidden, its key would not reach it either.
    ConsoleFixture f;
    f.showActive();
    f.play(kPaused);
    f.widget("cmdAoIppon")->hide();
    f.press(Qt::Key_F3);
    QCOMPARE(f.caption("lblAo"), QStringLiteral("0"));
    f.widget("cmdAoIppon")->show();
    f.press(Qt::Key_F3);
    QCOMPARE(f.caption("lblAo"), QStringLiteral("3"));
}

void KeyboardTest::startKeyAfterAPointResumesTheClockOnly()
{
    // After a mouse click on a point button the focus is on that button, where Space would give the
    // point again; F12 resumes the clock whatever has the focus.
    ConsoleFixture f;
    f.showActive();
    f.play(kPaused);
    f.click("cmdAcaIppon");
    QCOMPARE(QApplication::focusWidget(), f.widget("cmdAcaIppon"));
    f.press(Qt::Key_F12);
    expectFields(f, {"cmdIniciar=YAME !!!", "Timer1=on", "lblAca=3", "txtAca= / IPPON", "lblTipo=IPPON"});
    QCOMPARE(f.messages.shown.size(), 0);
}

void KeyboardTest::keysTypeNothingInATextBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("F5 in txtMin") << "txtMin" << kReady << int(Qt::Key_F5) << QStringList{"lblSenshuao=SENSHU"};
    QTest::newRow("F6 in txtMin") << "txtMin" << kReady << int(Qt::Key_F6) << QStringList{"lblSenshuaca=SENSHU"};
    QTest::newRow("F12 in txtMin") << "txtMin" << kReady << int(Qt::Key_F12)
                                   << QStringList{"cmdIniciar=YAME !!!", "Timer1=on"};
    QTest::newRow("F3 in txtMin, side frames closed")
        << "txtMin" << kReady << int(Qt::Key_F3) << QStringList{"lblAo=0"};
    QTest::newRow("F9 in Aka's log") << "txtAca" << kPaused << int(Qt::Key_F9)
                                     << QStringList{"lblAca=3", "txtAca= / IPPON"};
    QTest::newRow("F10 in Aka's log") << "txtAca" << kPaused + QStringList{"cmdAcaYuko"} << int(Qt::Key_F10)
                                      << QStringList{"lblAca=0", "txtAca="};
    QTest::newRow("F2 in Ao's log") << "txtAo" << kPaused << int(Qt::Key_F2)
                                    << QStringList{"lblAo=2", "txtAo= / WAZA-ARI"};
    QTest::newRow("F12 in the seconds to add")
        << "txtSeg" << kPaused << int(Qt::Key_F12) << QStringList{"cmdIniciar=YAME !!!", "txtSeg=0"};
}

void KeyboardTest::keysTypeNothingInATextBox()
{
    QFETCH(QString, box);
    QFETCH(QStringList, given);
    QFETCH(int, key);
    QFETCH(QStringList, expected);
    ConsoleFixture f;
    f.showActive();
    f.play(given);
    f.widget(box)->setFocus();
    QCOMPARE(QApplication::focusWidget(), f.widget(box));
    const QString text = f.caption(box);
    f.press(Qt::Key(key));
    expectFields(f, expected);
    if (!expected.join(' ').contains(box + "="))
        QCOMPARE(f.caption(box), text); // the key typed nothing, and only a handler writes the box
    // The box keeps the focus, unless the key's click closed the frame around it (F12 closes the time frame).
    if (f.widget(box)->isEnabled())
        QCOMPARE(QApplication::focusWidget(), f.widget(box));
    else
        QVERIFY(QApplication::focusWidget() != f.widget(box));
}

void KeyboardTest::keysWorkWhileTheDisplayIsActive()
{
    ConsoleFixture f;
    f.showActive();
    f.play(kPaused);
    f.click("cmdPantalla");
    frmPantalla* display = f.console().display();
    QVERIFY(display && display->isVisible());
    showActive(display);
    QCOMPARE(QGuiApplication::focusWindow(), display->windowHandle());

    f.press(Qt::Key_F3);
    QCOMPARE(f.caption("lblAo"), QStringLiteral("3"));
    QCOMPARE(f.displayCaption("lblAo"), QStringLiteral("3"));
    f.press(Qt::Key_F6);
    QCOMPARE(f.displayCaption("lblSenshuaca"), QStringLiteral("SENSHU"));
    f.press(Qt::Key_F10); // Aka's log is empty: the console's message
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown.last().text, QStringLiteral("AKA AUN NO HA GENERADO PUNTOS"));
    f.press(Qt::Key_F12);
    expectFields(f, {"cmdIniciar=YAME !!!", "Timer1=on"});
    f.press(Qt::Key_F12);
    expectFields(f, {"cmdIniciar=TSUZUKETE", "Timer1=off"});
    // The display keeps the keyboard: a key changes no window's state.
    QCOMPARE(QApplication::activeWindow(), display);
}

void KeyboardTest::keysWaitWhileAMessageBoxIsOpen()
{
    // The application's own box, modal, opened by F4 on an empty log and closed as the operator would.
    setApplicationEndHandler([] {});
    ModalMessageBox messages;
    frmKumite console(messages);
    messages.setParent(&console);
    showActive(&console);
    QTest::mouseClick(console.cmdIniciar, Qt::LeftButton);
    QTest::mouseClick(console.cmdIniciar, Qt::LeftButton);
    QCOMPARE(console.cmdIniciar->caption(), QStringLiteral("TSUZUKETE"));

    QStringList seen;
    int boxesSeen = 0;
    int waits = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The keyboard goes to the new box; under X without a window manager, only once asked for.
        if (QGuiApplication::focusWindow() != box->windowHandle() && ++waits < 500) {
            box->activateWindow();
            return;
        }
        if (QGuiApplication::focusWindow() != box->windowHandle()) {
            seen << "the box never took the keyboard"; // closed all the same: the test must not hang
            closer.stop();
            box->button(QMessageBox::Ok)->click();
            return;
        }
        ++boxesSeen;
        closer.stop();
        seen << box->text();
        // Every key, pressed into the box as the window system would deliver it.
        QWindow* window = QGuiApplication::focusWindow();
        for (const KeyMapRow& row : keyMap())
            QTest::keyClick(window, row.key);
        seen << console.cmdIniciar->caption() << console.lblAo->caption() << console.lblSenshuao->caption()
             << console.lblSenshuaca->caption() << (console.Timer1->enabled() ? "on" : "off")
             << QString::number(boxesSeen);
        box->button(QMessageBox::Ok)->click();
    });
    closer.start(10);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F4);
    QCOMPARE(seen, (QStringList{"AO AUN NO HA GENERADO PUNTOS", "TSUZUKETE", "0", "", "", "off", "1"}));
    QVERIFY(!QApplication::activeModalWidget());

    // Once the box is closed, the keys act again.
    showActive(&console);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F5);
    QCOMPARE(console.lblSenshuao->caption(), QStringLiteral("SENSHU"));
    setApplicationEndHandler({});
}

void KeyboardTest::heldKeyActsOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("F3 held") << int(Qt::Key_F3) << kPaused << QStringList{"lblAo=3", "txtAo= / IPPON"};
    QTest::newRow("F7 held") << int(Qt::Key_F7) << kPaused << QStringList{"lblAca=1", "txtAca= / YUKO"};
    QTest::newRow("F12 held") << int(Qt::Key_F12) << kReady << QStringList{"cmdIniciar=YAME !!!", "Timer1=on"};
    QTest::newRow("F4 held, a log of two") << int(Qt::Key_F4) << kPaused + QStringList{"cmdAoYuko", "cmdAoYuko"}
                                           << QStringList{"lblAo=1", "txtAo= / YUKO"};
}

void KeyboardTest::heldKeyActsOnce()
{
    QFETCH(int, key);
    QFETCH(QStringList, given);
    QFETCH(QStringList, expected);
    ConsoleFixture f;
    f.showActive();
    f.play(given);
    QWindow* window = QGuiApplication::focusWindow();
    QVERIFY(window);
    // The first press, then what the keyboard sends while the key is held, then the release.
    QTest::simulateEvent(window, true, key, Qt::NoModifier, QString(), false);
    for (int i = 0; i < 5; ++i) { // an even count of presses in all: F12 held would not end where it began
        QTest::simulateEvent(window, false, key, Qt::NoModifier, QString(), true);
        QTest::simulateEvent(window, true, key, Qt::NoModifier, QString(), true);
    }
    QTest::simulateEvent(window, false, key, Qt::NoModifier, QString(), false);
    expectFields(f, expected);

    // Pressed again, it acts again.
    const QStringList before = snapshot(f);
    f.press(Qt::Key(key));
    QVERIFY(snapshot(f) != before);
}

void KeyboardTest::keyWithAModifierDoesNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F3") << int(Qt::Key_F3) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+F12") << int(Qt::Key_F12) << int(Qt::ControlModifier);
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier);
    QTest::newRow("Ctrl+Shift+F6") << int(Qt::Key_F6) << int(Qt::ControlModifier | Qt::ShiftModifier);
}

void KeyboardTest::keyWithAModifierDoesNothing()
{
    // Only the bare key is a click: Alt+F4 and the desktop's Ctrl+F keys keep their own meaning.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ConsoleFixture f;
    f.showActive();
    f.play(kPaused);
    const QStringList before = snapshot(f);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(snapshot(f), before);
    f.press(Qt::Key(key)); // the bare key still acts
    QVERIFY(snapshot(f) != before);
}

void KeyboardTest::keyDuringAMousePressIsOneClick_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");
    // The key clicks the button the mouse holds down: the release that follows is no second click.
    QTest::newRow("F3 on a held Ippon") << "cmdAoIppon" << int(Qt::Key_F3) << QStringList{"lblAo=3"};
    QTest::newRow("F12 on a held start button")
        << "cmdIniciar" << int(Qt::Key_F12) << QStringList{"cmdIniciar=YAME !!!", "Timer1=on"};
    // The key closes the side frames under the held button: its release clicks nothing.
    QTest::newRow("F12 on a held Yuko") << "cmdAcaYuko" << int(Qt::Key_F12)
                                        << QStringList{"cmdIniciar=YAME !!!", "lblAca=0", "txtAca="};
}

void KeyboardTest::keyDuringAMousePressIsOneClick()
{
    QFETCH(QString, held);
    QFETCH(int, key);
    QFETCH(QStringList, expected);
    ConsoleFixture f;
    f.showActive();
    f.play(kPaused);
    QWidget* button = f.widget(held);
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    f.press(Qt::Key(key));
    QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    expectFields(f, expected);
}

void KeyboardTest::keysLeaveFocusTabSpaceAndEnterAlone()
{
    ConsoleFixture f;
    f.showActive();
    f.play(kPaused);
    f.widget("cmdSenshuao")->setFocus();
    for (const KeyMapRow& row : keyMap()) {
        if (row.key == Qt::Key_F12)
            continue; // it closes the side frames, which changes the focus chain, not the focus
        f.press(row.key);
        QVERIFY2(QApplication::focusWidget() == f.widget("cmdSenshuao"), qPrintable(keyName(row.key)));
    }
    QCOMPARE(f.caption("lblSenshuaca"), QStringLiteral("SENSHU")); // F6 came after F5
    // Space and Enter still click the button that has the focus, not the last key's.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f.caption("lblSenshuao"), QStringLiteral("SENSHU"));
    const QString aoScore = f.caption("lblAo");
    f.widget("cmdSenshuaca")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.caption("lblSenshuaca"), QStringLiteral("SENSHU"));
    QCOMPARE(f.caption("lblAo"), aoScore);

    // Tab walks the same chain as on a console that never saw a key (paused: the time frame is closed).
    f.widget("cmdIniciar")->setFocus();
    const QStringList cycle{"cmdIniciar",
                            "cmdHansokuC1Ao",
                            "cmdHansokuChuiC1Ao",
                            "cmdKeikokuC1Ao",
                            "cmdChukokuC1Ao",
                            "cmdChukokuC2Ao",
                            "cmdKeikokuC2Ao",
                            "cmdHansokuChuiC2Ao",
                            "cmdHansokuC2Ao",
                            "cmdChukokuC1Aka",
                            "cmdKeikokuC1Aka",
                            "cmdHansokuChuiC1Aka",
                            "cmdHansokuC1Aka",
                            "cmdChukokuC2Aka",
                            "cmdKeikokuC2Aka",
                            "cmdHansokuChuiC2Aka",
                            "cmdHansokuC2Aka",
                            "txtSeg",
                            "cmdPlus",
                            "cmdMinus",
                            "cmdPantalla",
                            "cmdSenshuaca",
                            "cmdSenshuao",
                            "Command1",
                            "cmdSHIKca1Ao",
                            "cmdSHIKc2Ao",
                            "cmdSHIKca1Aka",
                            "cmdSHIKca2Aka",
                            "cmdAcaIppon",
                            "cmdAcaWazaAri",
                            "cmdAcaYuko",
                            "cmdAnularAca",
                            "txtAca",
                            "txtAo",
                            "cmdAnularAo",
                            "cmdAoYuko",
                            "cmdAoWazaAri",
                            "cmdAoIppon",
                            "cmdIniciar"};
    QStringList seen{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < cycle.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, cycle);
}

void KeyboardTest::tooltipsNameTheKeys()
{
    ConsoleFixture f;
    QStringList tips;
    for (const ControlRow& row : frmKumite::layout().controls) {
        if (row.kind == ControlKind::Timer)
            continue;
        const QString tip = f.widget(QString::fromLatin1(row.name))->toolTip();
        if (!tip.isEmpty())
            tips << QStringLiteral("%1 %2").arg(tip, row.name);
    }
    tips.sort();
    QCOMPARE(tips,
             (QStringList{"Ctrl+Z devuelve el encuentro borrado Command1", "F1 cmdAoYuko", "F10 cmdAnularAca",
                          "F12 cmdIniciar", "F2 cmdAoWazaAri", "F3 cmdAoIppon", "F4 cmdAnularAo", "F5 cmdSenshuao",
                          "F6 cmdSenshuaca", "F7 cmdAcaYuko", "F8 cmdAcaWazaAri", "F9 cmdAcaIppon"}));
}

void KeyboardTest::readmeShowsTheSameKeyMap()
{
    // The README's key table and this program's come from the same facts: every row with a button agrees.
    QFile readme(QStringLiteral(ZANTORO_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf("\n## Running the bout from the keyboard");
    QVERIFY(start >= 0);
    const qsizetype end = text.indexOf("\n## ", start + 1);
    const QString section = text.mid(start, end < 0 ? -1 : end - start);

    QStringList documented;
    static const QRegularExpression row(QStringLiteral("^\\| (F\\d+) \\| `(\\w+)`"),
                                        QRegularExpression::MultilineOption);
    for (auto match = row.globalMatch(section); match.hasNext();) {
        const auto found = match.next();
        documented << found.captured(1) + " " + found.captured(2);
    }
    QStringList coded;
    for (const KeyMapRow& row : keyMap())
        coded << keyName(row.key) + " " + row.button;
    QCOMPARE(documented, coded);
}

void KeyboardTest::noKeyActsInTheSplash()
{
    setApplicationEndHandler([] {});
    {
        frmSplash splash;
        showActive(&splash);
        for (const KeyMapRow& row : keyMap())
            QTest::keyClick(&splash, row.key);
        QVERIFY(!splash.console());
        QVERIFY(splash.isVisible());

        // The keys come with the console.
        QTest::mouseClick(splash.Frame1, Qt::LeftButton, {}, QPoint(20, 240));
        frmKumite* console = splash.console();
        QVERIFY(console);
        showActive(console);
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_F12);
        QCOMPARE(console->cmdIniciar->caption(), QStringLiteral("YAME !!!"));
        console->Timer1->setEnabled(false);
    }
    setApplicationEndHandler({});
}

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
