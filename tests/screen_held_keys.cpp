// Held keys through the X server: xdotool holds a key down for seconds and the server's own auto-repeat sends
// what a real keyboard sends (release/press pairs, not all of which Qt marks as repeats). Each hold must act
// once, and a quick press after the real release must act again. Runs on plain Xvfb and, through
// with_monitors.sh, under openbox with two monitors; the two repeat differently, and neither the same way twice.
#include "app/application_setup.h"
#include "display/frm_pantalla.h"
#include "display/full_screen.h"
#include "support/console_fixture.h"
#include "support/x_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

// Held long enough for the server to repeat (it waits 660 ms, then repeats 25 times a second), several times in
// a row: one short hold that happens to pass proves nothing.
constexpr int kHoldsMs[] = {1500, 3000, 1500};

} // namespace

class ScreenHeldKeysTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setUpApplication(); }
    void heldKeyActsOncePerPress_data();
    void heldKeyActsOncePerPress();
};

void ScreenHeldKeysTest::heldKeyActsOncePerPress_data()
{
    QTest::addColumn<QString>("keysym"); // as xdotool names it
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("given"); // clicks on the console before the holds
    QTest::addColumn<QString>("target");    // the console button the key clicks, or the display's shortcut
    QTest::addColumn<QString>("focus");     // the console control with the keyboard focus, if it matters
    const QStringList paused{"cmdIniciar", "cmdIniciar"};
    QStringList sevenYukos = paused;
    for (int i = 0; i < 7; ++i)
        sevenYukos << "cmdAoYuko";
    QTest::newRow("F1, Ao's Yuko") << "F1" << int(Qt::Key_F1) << paused << "cmdAoYuko"
                                   << "";
    // Six cancels in all: one Yuko is left, and the "no points" box never comes.
    QTest::newRow("F4, Ao's cancel") << "F4" << int(Qt::Key_F4) << sevenYukos << "cmdAnularAo"
                                     << "";
    QTest::newRow("F12, the clock") << "F12" << int(Qt::Key_F12) << QStringList() << "cmdIniciar"
                                    << "";
    QTest::newRow("F11 on the display") << "F11" << int(Qt::Key_F11) << QStringList() << "fullScreenToggleKey"
                                        << "";
    QTest::newRow("Esc on the display") << "Escape" << int(Qt::Key_Escape) << QStringList() << "fullScreenLeaveKey"
                                        << "";
    // Not a shortcut: a button with the focus clicks on Space, and a held Space is one click too.
    QTest::newRow("Space on a point button") << "space" << int(Qt::Key_Space) << paused << "cmdAoYuko"
                                             << "cmdAoYuko";
}

void ScreenHeldKeysTest::heldKeyActsOncePerPress()
{
    QFETCH(QString, keysym);
    QFETCH(int, key);
    QFETCH(QStringList, given);
    QFETCH(QString, target);
    QFETCH(QString, focus);
    ConsoleFixture f;
    f.showActive();
    f.play(given);
    if (!focus.isEmpty())
        f.widget(focus)->setFocus();
    const QString aoBefore = f.caption("lblAo");

    // The keys of the display act on the display, which has the keyboard.
    QWidget* window = &f.console();
    std::unique_ptr<QSignalSpy> acts;
    if (target.startsWith("cmd")) {
        acts = std::make_unique<QSignalSpy>(qobject_cast<Button*>(f.widget(target)), &Button::clicked);
    } else {
        f.click("cmdPantalla");
        window = f.console().display();
        acts = std::make_unique<QSignalSpy>(window->findChild<QShortcut*>(target), &QShortcut::activated);
    }
    KeyWatch watch{Qt::Key(key)};

    int expected = 0;
    for (const int holdMs : kHoldsMs) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, XInput::kPatience));
        const int pressesBefore = watch.presses;
        const int unflaggedBefore = watch.unflaggedPresses;
        const qsizetype actsBefore = acts->count();

        // No --clearmodifiers: it changes how the server repeats the key.
        QVERIFY(XInput::xdotool({"keydown", keysym}));
        QTest::qWait(holdMs); // the hold itself; the event loop takes the repeats as they come
        QVERIFY(XInput::xdotool({"keyup", keysym}));
        QVERIFY(allKeysArrived(watch));
        ++expected;
        qInfo("%s held %d ms: %d presses from the server, %d of them not marked as repeats; acted %lld times",
              qPrintable(keysym), holdMs, watch.presses - pressesBefore, watch.unflaggedPresses - unflaggedBefore,
              static_cast<long long>(acts->count() - actsBefore));
        QCOMPARE(acts->count(), expected);
        QVERIFY2(watch.presses - pressesBefore > 1, "the server did not repeat the held key");

        // Pressed again at once after the real release, it acts again.
        QVERIFY(XInput::xdotool({"key", keysym}));
        QVERIFY(allKeysArrived(watch));
        ++expected;
        QCOMPARE(acts->count(), expected);
    }

    // What the clicks did is what that many clicks do.
    if (target == "cmdAoYuko")
        QCOMPARE(f.caption("lblAo").toInt(), aoBefore.toInt() + expected);
    if (target == "cmdAnularAo") {
        QCOMPARE(f.caption("lblAo").toInt(), aoBefore.toInt() - expected);
        QVERIFY(f.messages.shown.isEmpty());
    }
    if (target == "cmdIniciar")
        QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("TSUZUKETE")); // started, paused, resumed ... paused
    if (!target.startsWith("cmd"))
        QVERIFY(!f.console().display()->fullScreen().isActive());
}

QTEST_MAIN(ScreenHeldKeysTest)
#include "screen_held_keys.moc"
