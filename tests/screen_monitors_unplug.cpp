// A projector unplugged and plugged back mid-bout: the display leaves full screen for a normal window whole on
// the remaining monitor, behind the console, and goes back full screen when a monitor returns where it was.
// Run by tests/with_monitors.sh (Xvfb, openbox, two 1920 x 1080 monitors).
#include "app/application_setup.h"
#include "display/frm_pantalla.h"
#include "support/console_fixture.h"
#include "support/monitors.h"
#include "support/window_checks.h"

#include <QTest>

using namespace WindowChecks;

namespace {

constexpr int kPatience = 10'000; // ms; the machine is shared, the window manager answers when it can

// The console on the left, the display full screen on the projector at the right, as F11 on the console puts it.
bool setUpVenue(ConsoleFixture& f)
{
    if (!showConsoleOnLeft(f.console()))
        return false;
    QTest::keyClick(&f.console(), Qt::Key_F11);
    return f.console().display() &&
           QTest::qWaitFor([&] { return coversExactly(*f.console().display(), Monitors::kRight); }, kPatience);
}

} // namespace

class ScreenMonitorsUnplugTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void init() { QVERIFY(Monitors::plugRight()); }
    void cleanup() { QVERIFY(Monitors::plugRight()); }

    void unpluggedItStepsAsideAndComesBack();
    void aNewMonitorWhereTheLostOneWasTakesItBack();
    void aNormalWindowOnTheLostMonitorMovesWholeAndStaysANormalWindow();
    void theOperatorsChoiceAfterUnpluggingStands();
    void fiftyUnplugsDuringARunningBout();
};

void ScreenMonitorsUnplugTest::unpluggedItStepsAsideAndComesBack()
{
    ConsoleFixture f;
    QVERIFY(setUpVenue(f));
    frmKumite& console = f.console();
    frmPantalla& display = *console.display();
    const QRect consolePlace = frameOf(console);
    const QStringList looks = displayLooks(display);

    QVERIFY(Monitors::unplugRight());
    QTRY_VERIFY2_WITH_TIMEOUT(normalWholeInside(display, Monitors::kLeft), describe(display), kPatience);
    QVERIFY(contentFits(display, QRect()));
    // The design size, in the middle of the remaining monitor, and behind the console.
    QCOMPARE(display.size(), QSize(1323, 687));
    QCOMPARE(display.geometry().center(), Monitors::kLeft.center());
    QCOMPARE(frameOf(console), consolePlace);
    QTRY_VERIFY_WITH_TIMEOUT(consoleSeen(console), kPatience);
    QVERIFY(console.isActiveWindow());
    QCOMPARE(displayLooks(display), looks);

    QVERIFY(Monitors::plugRight());
    QTRY_VERIFY2_WITH_TIMEOUT(coversExactly(display, Monitors::kRight) && contentFits(display, Monitors::kRight),
                              describe(display), kPatience);
    QCOMPARE(frameOf(console), consolePlace);
    QVERIFY(consoleSeen(console));
    QCOMPARE(displayLooks(display), looks);

    // Out of full screen by hand, it comes back to the place it had before it went full screen.
    display.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&display));
    QTest::keyClick(&display, Qt::Key_Escape);
    QRect designInTheMiddle(QPoint(), QSize(1323, 687));
    designInTheMiddle.moveCenter(Monitors::kRight.center());
    QTRY_VERIFY2_WITH_TIMEOUT(normalWholeInside(display, Monitors::kRight) && display.geometry() == designInTheMiddle,
                              describe(display), kPatience);
    QCOMPARE(f.applicationEnds, 0);
}

void ScreenMonitorsUnplugTest::aNewMonitorWhereTheLostOneWasTakesItBack()
{
    ConsoleFixture f;
    QVERIFY(setUpVenue(f));
    frmPantalla& display = *f.console().display();
    QVERIFY(Monitors::unplugRight());
    QTRY_VERIFY2_WITH_TIMEOUT(normalWholeInside(display, Monitors::kLeft), describe(display), kPatience);

    const QRect smallProjector(1920, 0, 1024, 768);
    QVERIFY(Monitors::plugRight(smallProjector));
    QTRY_VERIFY2_WITH_TIMEOUT(coversExactly(display, smallProjector) && contentFits(display, smallProjector),
                              describe(display), kPatience);
}

void ScreenMonitorsUnplugTest::aNormalWindowOnTheLostMonitorMovesWholeAndStaysANormalWindow()
{
    ConsoleFixture f;
    frmKumite& console = f.console();
    QVERIFY(showConsoleOnLeft(console));
    f.click("cmdPantalla");
    frmPantalla& display = *console.display();
    QVERIFY(QTest::qWaitForWindowActive(&display));
    QTRY_VERIFY2_WITH_TIMEOUT(frameOf(display) != display.geometry(), describe(display), kPatience);
    // Dragged to the projector, half off its right edge.
    display.move(Monitors::kRight.topLeft() + QPoint(1300, 300));
    QTRY_COMPARE_WITH_TIMEOUT(frameOf(display).topLeft(), Monitors::kRight.topLeft() + QPoint(1300, 300), kPatience);
    const QSize size = display.size();

    QVERIFY(Monitors::unplugRight());
    QTRY_VERIFY2_WITH_TIMEOUT(normalWholeInside(display, Monitors::kLeft), describe(display), kPatience);
    QCOMPARE(display.size(), size);
    QTRY_VERIFY_WITH_TIMEOUT(consoleSeen(console), kPatience);

    // It was no full-screen picture: a monitor coming back leaves it where it is.
    const QRect place = frameOf(display);
    QVERIFY(Monitors::plugRight());
    QVERIFY(normalWholeInside(display, Monitors::kLeft));
    QCOMPARE(frameOf(display), place);
}

void ScreenMonitorsUnplugTest::theOperatorsChoiceAfterUnpluggingStands()
{
    ConsoleFixture f;
    QVERIFY(setUpVenue(f));
    frmPantalla& display = *f.console().display();
    QVERIFY(Monitors::unplugRight());
    QTRY_VERIFY2_WITH_TIMEOUT(normalWholeInside(display, Monitors::kLeft), describe(display), kPatience);

    // The operator puts the display full screen on the laptop, for the audience to see there.
    display.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&display));
    QTest::keyClick(&display, Qt::Key_F11);
    QTRY_VERIFY2_WITH_TIMEOUT(coversExactly(display, Monitors::kLeft), describe(display), kPatience);

    QVERIFY(Monitors::plugRight());
    QVERIFY(coversExactly(display, Monitors::kLeft));
}

void ScreenMonitorsUnplugTest::fiftyUnplugsDuringARunningBout()
{
    ConsoleFixture f;
    frmKumite& console = f.console();
    f.setText("txtMin", QStringLiteral("10"));
    f.click("cmdOki");
    QVERIFY(setUpVenue(f));
    frmPantalla& display = *console.display();
    f.click("cmdIniciar");
    QVERIFY(f.timerRunning());
    const QString startedAt = f.caption("lblTiempo");

    int points = 0;
    for (int cycle = 1; cycle <= 50; ++cycle) {
        QVERIFY(Monitors::unplugRight());
        QTRY_VERIFY2_WITH_TIMEOUT(normalWholeInside(display, Monitors::kLeft), describe(display), kPatience);
        QVERIFY2(mirrorHolds(f), qPrintable(QStringLiteral("cycle %1, unplugged").arg(cycle)));
        if (cycle % 10 == 0) {
            // The referee stops the fight while the projector is out: a point, and the fight goes on.
            f.click("cmdIniciar");
            f.click("cmdAcaYuko");
            ++points;
            f.click("cmdIniciar");
        }
        QVERIFY(Monitors::plugRight());
        QTRY_VERIFY2_WITH_TIMEOUT(coversExactly(display, Monitors::kRight) && contentFits(display, Monitors::kRight),
                                  describe(display), kPatience);
        QVERIFY2(mirrorHolds(f), qPrintable(QStringLiteral("cycle %1, plugged back").arg(cycle)));
        QVERIFY(f.timerRunning());
    }

    QCOMPARE(f.caption("lblAca"), QString::number(points));
    QCOMPARE(f.displayCaption("lblAca"), QString::number(points));
    // The clock still runs, and the display follows it.
    const QString now = f.caption("lblTiempo");
    QTRY_VERIFY_WITH_TIMEOUT(f.caption("lblTiempo") != now, 5'000);
    QVERIFY(f.caption("lblTiempo") < startedAt);
    QVERIFY(mirrorHolds(f));
    QVERIFY(consoleSeen(console));
    QCOMPARE(f.applicationEnds, 0);
}

QTEST_MAIN(ScreenMonitorsUnplugTest)
#include "screen_monitors_unplug.moc"
