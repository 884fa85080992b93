// The real one-second clock on a shown console: a real click starts it, another pauses it.
#include "app/application_setup.h"
#include "support/console_fixture.h"

#include <QTest>

class ScreenClockTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpApplication(); }
    void runsAndPauses();
};

void ScreenClockTest::runsAndPauses()
{
    ConsoleFixture f;
    f.console().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.console()));
    f.click("cmdIniciar");
    QVERIFY(f.timerRunning());
    QTest::qWait(2500); // two ticks, one more allowed for a slow machine
    const QString clock = f.caption("lblTiempo");
    QVERIFY2(clock == "00:58" || clock == "00:57", qPrintable(clock));
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("YAME !!!"));
    f.click("cmdIniciar");
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("TSUZUKETE"));
    QVERIFY(!f.timerRunning());
}

QTEST_MAIN(ScreenClockTest)
#include "screen_clock.moc"
