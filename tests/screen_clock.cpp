// The real one-second clock on a shown console: a real click starts it, another pauses it, and a resume
// carries on with what was left of the second. Waits on the ticks themselves, never for a fixed time.
#include "app/application_setup.h"
#include "support/console_fixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int kTickTimeoutMs = 5000; // a tick is due within a second; the rest is room for a loaded machine
// Two ticks take two seconds: a tick may come up to half a millisecond early, never more, however loaded the
// machine (a lateness has no bound, so only the lower one is checked).
constexpr qint64 kTwoTicksAtLeastMs = 1999;

// The clock after `ticks` ticks of a one-minute bout.
QString clockAfter(qsizetype ticks)
{
    return QStringLiteral("00:%1").arg(60 - ticks, 2, 10, QLatin1Char('0'));
}
} // namespace

class ScreenClockTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void runsPausesAndResumes();
};

void ScreenClockTest::runsPausesAndResumes()
{
    ConsoleFixture f;
    f.console().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.console()));
    QSignalSpy ticks(f.console().Timer1, &Timer::timeout);

    QElapsedTimer sinceStart;
    sinceStart.start();
    f.click("cmdIniciar");
    QVERIFY(f.timerRunning());
    QCOMPARE(f.console().Timer1->interval(), 1000);
    // At least two: a machine that held the event loop up may deliver a late tick and the next together.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 2 * kTickTimeoutMs);
    QVERIFY2(sinceStart.elapsed() >= kTwoTicksAtLeastMs, qPrintable(QString::number(sinceStart.elapsed())));
    QCOMPARE(f.caption("lblTiempo"), clockAfter(ticks.count()));
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("YAME !!!"));

    f.click("cmdIniciar");
    const qsizetype ticksAtThePause = ticks.count();
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("TSUZUKETE"));
    QVERIFY(!f.timerRunning());
    const int leftAtThePause = f.console().Timer1->remainingTime();
    QVERIFY2(leftAtThePause >= 0 && leftAtThePause <= 1000, qPrintable(QString::number(leftAtThePause)));
    QCoreApplication::processEvents();
    QCOMPARE(ticks.count(), ticksAtThePause);
    QCOMPARE(f.console().Timer1->remainingTime(), leftAtThePause); // a pause does not run the second down

    f.click("cmdIniciar");
    QVERIFY(f.timerRunning());
    QVERIFY(f.console().Timer1->remainingTime() <= leftAtThePause); // the resume carries on, it does not restart
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() > ticksAtThePause, kTickTimeoutMs);
    QCOMPARE(f.caption("lblTiempo"), clockAfter(ticks.count()));
    f.click("cmdIniciar");
    QVERIFY(!f.timerRunning());
}

QTEST_MAIN(ScreenClockTest)
#include "screen_clock.moc"
