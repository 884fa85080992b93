// Held keys through the X server: xdotool holds a key down for seconds and the server's own auto-repeat sends
// what a real keyboard sends (release/press pairs, not all of which Qt marks as repeats). Each hold must act
// once, and a quick press after the real release must act again. Runs on plain Xvfb and, through
// with_monitors.sh, under openbox with two monitors; the two repeat differently, and neither the same way twice.
#include "app/application_setup.h"
#include "display/frm_pantalla.h"
#include "display/full_screen.h"
#include "support/console_fixture.h"
#include "support/xdotool.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

constexpr int kPatience = 10'000; // ms; the machine is shared
// Held long enough for the server to repeat (it waits 660 ms, then repeats 25 times a second), several times in
// a row: one short hold that happens to pass proves nothing.
constexpr int kHoldsMs[] = {1500, 3000, 1500};

// What reaches the application from the X server before the key gate sees it: every press of a key as it
// first arrives (the ShortcutOverride event Qt sends the window before a press), and the marker key's releases.
class KeyWatch : public QObject {
  public:
    explicit KeyWatch(Qt::Key key) : key_(key) { qApp->installEventFilter(this); } // ahead of the gate
    ~KeyWatch() override { qApp->removeEventFilter(this); }
    int presses = 0;          // every press of the key the server sent
    int unflaggedPresses = 0; // those Qt did not mark as auto-repeat: each would act without the gate
    int markers = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
            return false; // a key event is seen once at its window, then again at each widget on its way
        const bool press = event->type() == QEvent::ShortcutOverride;
        if (!press && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (press && key->key() == key_) {
            ++presses;
            unflaggedPresses += key->isAutoRepeat() ? 0 : 1;
        }
        if (!press && key->key() == Qt::Key_Shift)
            ++markers;
        return false;
    }

  private:
    Qt::Key key_;
};

// Every event the server sent before the marker key's release has reached the application by then.
bool allKeysArrived(KeyWatch& watch)
{
    const int before = watch.markers;
    return xdotool({"key", "Shift_L"}) && QTest::qWaitFor([&] { return watch.markers > before; }, kPatience);
}

void play(ConsoleFixture& f, const QStringList& clicks)
{
    for (const QString& name : clicks)
        f.click(name);
}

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
    play(f, given);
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
        QVERIFY(QTest::qWaitForWindowActive(window, kPatience));
        const int pressesBefore = watch.presses;
        const int unflaggedBefore = watch.unflaggedPresses;
        const qsizetype actsBefore = acts->count();

        // No --clearmodifiers: it changes how the server repeats the key.
        QVERIFY(xdotool({"keydown", keysym}));
        QTest::qWait(holdMs); // the hold itself; the event loop takes the repeats as they come
        QVERIFY(xdotool({"keyup", keysym}));
        QVERIFY(allKeysArrived(watch));
        ++expected;
        qInfo("%s held %d ms: %d presses from the server, %d of them not marked as repeats; acted %lld times",
              qPrintable(keysym), holdMs, watch.presses - pressesBefore, watch.unflaggedPresses - unflaggedBefore,
              static_cast<long long>(acts->count() - actsBefore));
        QCOMPARE(acts->count(), expected);
        QVERIFY2(watch.presses - pressesBefore > 1, "the server did not repeat the held key");

        // Pressed again at once after the real release, it acts again.
        QVERIFY(xdotool({"key", keysym}));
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
