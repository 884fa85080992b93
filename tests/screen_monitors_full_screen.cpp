// The display in and out of full screen under a real window manager, with one and with two monitors:
// F11, Esc and a double-click on the display, F11 on the console, "Activar Pantalla" on a full-screen display.
// Run by tests/with_monitors.sh (Xvfb, openbox, two 1920 x 1080 monitors).
#include "app/application_setup.h"
#include "controls/picture.h"
#include "display/frm_pantalla.h"
#include "display/full_screen.h"
#include "support/console_fixture.h"
#include "support/monitors.h"
#include "support/window_checks.h"
#include "support/x_input.h"

using XInput::xdotool;

#include <QApplication>
#include <QTest>

using namespace WindowChecks;

namespace {

constexpr int kPatience = 10'000; // ms; the machine is shared, the window manager answers when it can

enum class Gesture { F11, Esc, DoubleClickClock, DoubleClickPicture, DoubleClickBackground };

void perform(frmPantalla& display, Gesture gesture)
{
    switch (gesture) {
    case Gesture::F11:
        QTest::keyClick(&display, Qt::Key_F11);
        break;
    case Gesture::Esc:
        QTest::keyClick(&display, Qt::Key_Escape);
        break;
    case Gesture::DoubleClickClock:
        QTest::mouseDClick(display.lblTiempo, Qt::LeftButton, {}, display.lblTiempo->rect().center());
        break;
    case Gesture::DoubleClickPicture:
        QTest::mouseDClick(display.Image1, Qt::LeftButton, {}, display.Image1->rect().center());
        break;
    case Gesture::DoubleClickBackground:
        QTest::mouseDClick(&display, Qt::LeftButton, {}, QPoint(4, 4));
        break;
    }
}

// "Activar Pantalla", then the display dragged to a place on a monitor; it is the active window after.
bool showDisplayAt(ConsoleFixture& f, const QPoint& frameTopLeft)
{
    f.click("cmdPantalla");
    frmPantalla& display = *f.console().display();
    // Moved once the window manager has framed it, as a drag would.
    if (!QTest::qWaitForWindowActive(&display) ||
        !QTest::qWaitFor([&] { return frameOf(display) != display.geometry(); }))
        return false;
    display.move(frameTopLeft);
    const bool ok = QTest::qWaitFor(
        [&] { return display.isActiveWindow() && frameOf(display).topLeft() == frameTopLeft; }, kPatience);
    if (!ok)
        qWarning("the display did not come to the place it was dragged to: %s", describe(display).constData());
    return ok;
}

// Every window that has had the keyboard (the X server's focus, as Qt hears of it) since the watch began.
class KeyboardWatch : public QObject {
  public:
    KeyboardWatch()
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) { had.append(window); });
    }
    QList<QWindow*> had;
};

QRect centredDesignWindow(const QRect& monitor)
{
    QRect window(QPoint(), QSize(1323, 687));
    window.moveCenter(monitor.center());
    return window;
}

} // namespace

Q_DECLARE_METATYPE(Gesture)

class ScreenMonitorsFullScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setUpApplication(); }
    void init() { QVERIFY(Monitors::plugRight()); }
    void cleanup() { QVERIFY(Monitors::plugRight()); }

    void displayGesturesGoInAndOutOnItsMonitor_data();
    void displayGesturesGoInAndOutOnItsMonitor();
    void consoleF11PutsTheDisplayOnTheProjector_data();
    void consoleF11PutsTheDisplayOnTheProjector();
    void activarPantallaKeepsItFullScreen();
    void aHeldF11TogglesOnce_data();
    void aHeldF11TogglesOnce();
    void aMaximisedDisplayComesBackMaximised();
    void closingTheFullScreenDisplayStillEndsTheApplication();
};

void ScreenMonitorsFullScreenTest::displayGesturesGoInAndOutOnItsMonitor_data()
{
    QTest::addColumn<bool>("twoMonitors");
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<Gesture>("in");
    QTest::addColumn<Gesture>("out");
    using G = Gesture;
    const QRect left = Monitors::kLeft;
    const QRect right = Monitors::kRight;
    QTest::newRow("one monitor: F11, then Esc") << false << left << G::F11 << G::Esc;
    QTest::newRow("one monitor: double-click, then F11") << false << left << G::DoubleClickClock << G::F11;
    QTest::newRow("right monitor: F11, then F11") << true << right << G::F11 << G::F11;
    QTest::newRow("right monitor: double-click on the picture, then Esc")
        << true << right << G::DoubleClickPicture << G::Esc;
    QTest::newRow("right monitor: double-click on the background, then on the clock")
        << true << right << G::DoubleClickBackground << G::DoubleClickClock;
    QTest::newRow("left monitor beside the console: F11, then double-click")
        << true << left << G::F11 << G::DoubleClickBackground;
}

void ScreenMonitorsFullScreenTest::displayGesturesGoInAndOutOnItsMonitor()
{
    QFETCH(bool, twoMonitors);
    QFETCH(QRect, monitor);
    QFETCH(Gesture, in);
    QFETCH(Gesture, out);
    if (!twoMonitors)
        QVERIFY(Monitors::unplugRight());
    ConsoleFixture f;
    QVERIFY(showConsoleOnLeft(f.console()));
    f.console().lblAca->setCaption(QStringLiteral("7"));
    f.console().lblPunto->setCaption(QStringLiteral("AKA"));
    QVERIFY(showDisplayAt(f, monitor.topLeft() + QPoint(300, 200)));
    frmPantalla& display = *f.console().display();
    const QRect before = display.geometry();
    const QStringList looks = displayLooks(display);

    perform(display, in);
    QTRY_VERIFY2_WITH_TIMEOUT(coversExactly(display, monitor) && contentFits(display, monitor), describe(display),
                              kPatience);
    QCOMPARE(displayLooks(display), looks);

    perform(display, out);
    QTRY_VERIFY2_WITH_TIMEOUT(normalWholeInside(display, monitor) && display.geometry() == before, describe(display),
                              kPatience);
    QVERIFY(contentFits(display, QRect()));
    QCOMPARE(displayLooks(display), looks);
    QCOMPARE(f.applicationEnds, 0);

    // Esc on a display that is not full screen does nothing.
    QTest::keyClick(&display, Qt::Key_Escape);
    QCOMPARE(display.windowState(), Qt::WindowNoState);
}

void ScreenMonitorsFullScreenTest::consoleF11PutsTheDisplayOnTheProjector_data()
{
    QTest::addColumn<bool>("twoMonitors");
    QTest::addColumn<QString>("displayBefore"); // none, hidden, or where its frame's top-left corner stands
    QTest::addColumn<QPoint>("shownAt");
    QTest::addColumn<QRect>("projector");
    const QRect left = Monitors::kLeft;
    const QRect right = Monitors::kRight;
    QTest::newRow("one monitor, no display yet") << false << "none" << QPoint() << left;
    QTest::newRow("one monitor, display shown") << false << "shown" << QPoint(500, 300) << left;
    QTest::newRow("two monitors, no display yet") << true << "none" << QPoint() << right;
    QTest::newRow("two monitors, display created hidden by a score") << true << "hidden" << QPoint() << right;
    QTest::newRow("two monitors, display shown beside the console") << true << "shown" << QPoint(500, 300) << right;
    QTest::newRow("two monitors, display dragged to the right") << true << "shown" << QPoint(2200, 50) << right;
}

void ScreenMonitorsFullScreenTest::consoleF11PutsTheDisplayOnTheProjector()
{
    QFETCH(bool, twoMonitors);
    QFETCH(QString, displayBefore);
    QFETCH(QPoint, shownAt);
    QFETCH(QRect, projector);
    if (!twoMonitors)
        QVERIFY(Monitors::unplugRight());
    ConsoleFixture f;
    frmKumite& console = f.console();
    QVERIFY(showConsoleOnLeft(console));
    const QRect consolePlace = frameOf(console);
    if (displayBefore == QLatin1String("hidden")) {
        f.openSideFrames();
        f.click("cmdAcaYuko");
        QVERIFY(console.display() && !console.display()->isVisible());
    }
    if (displayBefore == QLatin1String("shown")) {
        QVERIFY(showDisplayAt(f, shownAt));
        console.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&console));
    }
    // Where the display comes back to after full screen: its own place, carried to the projector's monitor,
    // or, never shown before, the design size in the middle of that monitor.
    QRect comesBackTo = centredDesignWindow(projector);
    if (console.display() && console.display()->isVisible()) {
        const QRect place = console.display()->geometry();
        const QScreen* monitor = QGuiApplication::screenAt(place.center());
        comesBackTo = place.translated(projector.topLeft() - monitor->geometry().topLeft());
    }
    QStringList looks = console.display() ? displayLooks(*console.display()) : QStringList();
    const bool shownByF11 = !console.display() || !console.display()->isVisible();

    // Wherever the focus is on the console.
    console.txtMin->setFocus();
    KeyboardWatch keyboard;
    QTest::keyClick(console.txtMin, Qt::Key_F11);
    QVERIFY(console.display());
    frmPantalla& display = *console.display();
    QTRY_VERIFY2_WITH_TIMEOUT(coversExactly(display, projector), describe(display), kPatience);
    QCOMPARE(f.caption("txtMin"), QStringLiteral("01"));
    if (!looks.isEmpty())
        QCOMPARE(displayLooks(display), looks);
    QVERIFY(WindowChecks::mirrorHolds(f));
    QCOMPARE(frameOf(console), consolePlace);

    if (twoMonitors) {
        // The operator keeps the keyboard, so no key meant for the console reaches the display: the display
        // shown by F11 never has it. Openbox gives a window that goes full screen the keyboard, which a display
        // shown before then has for a moment until the console takes it back.
        if (shownByF11)
            QVERIFY2(!keyboard.had.contains(display.windowHandle()), "the display took the keyboard");
        QTRY_VERIFY_WITH_TIMEOUT(console.isActiveWindow(), kPatience);
        keyboard.had.clear();
        // The console stays where it was, uncovered, and goes on working, with real keys through the X server:
        // Esc is not the display's, F7 scores.
        QVERIFY(consoleSeen(console));
        QVERIFY(xdotool({"key", "Escape"}));
        f.openSideFrames();
        const QString akaScores = QString::number(f.caption("lblAca").toInt() + 1);
        QVERIFY(xdotool({"key", "F7"}));
        QTRY_COMPARE_WITH_TIMEOUT(f.caption("lblAca"), akaScores, kPatience);
        QVERIFY2(coversExactly(display, projector), describe(display));
        if (shownByF11)
            QVERIFY2(!keyboard.had.contains(display.windowHandle()), "the display took the keyboard");
        QTRY_VERIFY_WITH_TIMEOUT(console.isActiveWindow(), kPatience);
        looks = displayLooks(display);
        QTest::keyClick(console.cmdIniciar, Qt::Key_Space);
        QVERIFY(f.timerRunning());
    } else {
        // The only monitor: the display is in front and takes the keyboard, so Esc gives the console back.
        QTRY_VERIFY2_WITH_TIMEOUT(display.isActiveWindow(), describe(display), kPatience);
    }

    // F11 again, on the console or, with one monitor, on the display in front of it: back in its window.
    if (twoMonitors) {
        QTest::keyClick(&console, Qt::Key_F11);
    } else {
        QTest::keyClick(&display, Qt::Key_Escape);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(normalWholeInside(display, projector) && display.geometry() == comesBackTo,
                              describe(display), kPatience);
    if (!looks.isEmpty())
        QCOMPARE(displayLooks(display), looks);
    QCOMPARE(frameOf(console), consolePlace);
}

void ScreenMonitorsFullScreenTest::activarPantallaKeepsItFullScreen()
{
    ConsoleFixture f;
    frmKumite& console = f.console();
    QVERIFY(showConsoleOnLeft(console));
    QTest::keyClick(&console, Qt::Key_F11);
    frmPantalla& display = *console.display();
    QTRY_VERIFY2_WITH_TIMEOUT(coversExactly(display, Monitors::kRight) && console.isActiveWindow(), describe(display),
                              kPatience);

    f.click("cmdPantalla");
    QTRY_VERIFY2_WITH_TIMEOUT(display.isActiveWindow(), describe(display), kPatience);
    QVERIFY(coversExactly(display, Monitors::kRight));
    int displays = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        displays += window->objectName() == QLatin1String("frmPantalla");
    QCOMPARE(displays, 1);
}

void ScreenMonitorsFullScreenTest::aHeldF11TogglesOnce_data()
{
    QTest::addColumn<bool>("onTheConsole");
    QTest::newRow("on the display") << false;
    QTest::newRow("on the console") << true;
}

void ScreenMonitorsFullScreenTest::aHeldF11TogglesOnce()
{
    QFETCH(bool, onTheConsole);
    ConsoleFixture f;
    frmKumite& console = f.console();
    QVERIFY(showConsoleOnLeft(console));
    QVERIFY(showDisplayAt(f, Monitors::kRight.topLeft() + QPoint(100, 100)));
    frmPantalla& display = *console.display();
    QWidget* keyboard = &display;
    if (onTheConsole) {
        console.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&console));
        keyboard = &console;
    }

    QTest::keyPress(keyboard, Qt::Key_F11);
    QVERIFY(display.isFullScreen());
    // The keyboard repeats a held key: those presses go to no one.
    for (int repeat = 0; repeat < 5; ++repeat)
        qt_sendShortcutOverrideEvent(keyboard, 0, Qt::Key_F11, Qt::NoModifier, QString(), true);
    QVERIFY(display.isFullScreen());
    QTest::keyRelease(keyboard, Qt::Key_F11);
    QTRY_VERIFY2_WITH_TIMEOUT(coversExactly(display, Monitors::kRight), describe(display), kPatience);
}

void ScreenMonitorsFullScreenTest::aMaximisedDisplayComesBackMaximised()
{
    ConsoleFixture f;
    QVERIFY(showConsoleOnLeft(f.console()));
    QVERIFY(showDisplayAt(f, Monitors::kRight.topLeft() + QPoint(100, 100)));
    frmPantalla& display = *f.console().display();
    display.showMaximized();
    QTRY_VERIFY2_WITH_TIMEOUT(display.isMaximized() && Monitors::kRight.contains(frameOf(display)) &&
                                  display.width() > 1800,
                              describe(display), kPatience);
    const QRect maximised = display.geometry();

    QTest::keyClick(&display, Qt::Key_F11);
    QTRY_VERIFY2_WITH_TIMEOUT(coversExactly(display, Monitors::kRight), describe(display), kPatience);
    QTest::keyClick(&display, Qt::Key_F11);
    QTRY_VERIFY2_WITH_TIMEOUT(display.isMaximized() && display.geometry() == maximised, describe(display), kPatience);
}

void ScreenMonitorsFullScreenTest::closingTheFullScreenDisplayStillEndsTheApplication()
{
    ConsoleFixture f;
    QVERIFY(showConsoleOnLeft(f.console()));
    QTest::keyClick(&f.console(), Qt::Key_F11);
    frmPantalla& display = *f.console().display();
    QTRY_VERIFY2_WITH_TIMEOUT(coversExactly(display, Monitors::kRight), describe(display), kPatience);
    display.close();
    QCOMPARE(f.applicationEnds, 1);
}

QTEST_MAIN(ScreenMonitorsFullScreenTest)
#include "screen_monitors_full_screen.moc"
