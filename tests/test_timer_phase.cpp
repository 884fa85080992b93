// The timer's interval counts running time only: a pause keeps what was left of the second, and only a new
// bout time on the clock gives it up. Everything runs on a fake clock, so nothing here depends on the machine.
#include "scoreboard/clock_text.h"
#include "support/console_fixture.h"
#include "support/fake_time_source.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <map>
#include <utility>

using std::chrono::milliseconds;

class TimerPhaseTest : public QObject {
    Q_OBJECT
  private slots:
    void ticksOnTheBeatWhileRunning();
    void resumesWhatWasLeft_data();
    void resumesWhatWasLeft();
    void restartIntervalGivesAFullInterval();
    void enablingARunningTimerKeepsItsPhase();
    void heldUpTicksFollowAtOnce();
    void aTickDueAtThePauseComesOnTheResume();
    void handlerThatStopsTheTimerLeavesAFullInterval();

    void consolePausePhases_data();
    void consolePausePhases();
    void decisionAndReviewKeepTheBeat();
};

namespace {
// A timer on a fake clock that the test moves on.
struct FakeTimer {
    Timer timer{1000};
    FakeTimeSource* clock = nullptr;
    QSignalSpy ticks{&timer, &Timer::timeout};

    FakeTimer()
    {
        auto source = std::make_unique<FakeTimeSource>();
        clock = source.get();
        timer.setTimeSource(std::move(source));
    }
};

// Runs the clock through `runs` stretches of running time, with a long pause after each.
void runInStretches(FakeTimer& t, const QList<int>& runs)
{
    for (int run : runs) {
        t.timer.setEnabled(true);
        t.clock->advance(milliseconds(run));
        t.timer.setEnabled(false);
        t.clock->advance(milliseconds(60'000)); // nothing of a pause counts
    }
}

// Runs `ms` of running time and returns the tick count 1 ms before its end and at its end: a tick due exactly
// `ms` on reads {n, n + 1}, one a millisecond early or late does not.
std::pair<int, int> ticksJustBeforeAndAt(FakeTimer& t, int ms)
{
    t.clock->advance(milliseconds(ms - 1));
    const int before = int(t.ticks.count());
    t.clock->advance(milliseconds(1));
    return {before, int(t.ticks.count())};
}
} // namespace

void TimerPhaseTest::ticksOnTheBeatWhileRunning()
{
    FakeTimer t;
    t.timer.setEnabled(true);
    QCOMPARE(ticksJustBeforeAndAt(t, 1000), std::pair(0, 1));
    t.clock->advance(milliseconds(179'000));
    QCOMPARE(t.ticks.count(), 180);
    QCOMPARE(t.timer.remainingTime(), 1000);
}

void TimerPhaseTest::resumesWhatWasLeft_data()
{
    QTest::addColumn<QList<int>>("runs"); // running stretches in ms, each followed by a long pause
    QTest::addColumn<int>("ticks");       // ticks during them
    QTest::addColumn<int>("nextTick");    // ms of running time from the resume to the next tick
    QTest::newRow("paused 0.6 s into the first second") << QList<int>{600} << 0 << 400;
    QTest::newRow("paused at once") << QList<int>{0} << 0 << 1000;
    QTest::newRow("paused 1 ms into it") << QList<int>{1} << 0 << 999;
    QTest::newRow("paused 1 ms before the tick") << QList<int>{999} << 0 << 1;
    QTest::newRow("paused 0.25 s after a tick") << QList<int>{1250} << 1 << 750;
    QTest::newRow("paused right on a tick") << QList<int>{2000} << 2 << 1000;
    QTest::newRow("two pauses in one second") << QList<int>{300, 200} << 0 << 500;
    QTest::newRow("pauses across a tick") << QList<int>{700, 700} << 1 << 600;
    QTest::newRow("fifteen pauses of 0.1 s") << QList<int>(15, 100) << 1 << 500;
}

void TimerPhaseTest::resumesWhatWasLeft()
{
    QFETCH(QList<int>, runs);
    QFETCH(int, ticks);
    QFETCH(int, nextTick);
    FakeTimer t;
    runInStretches(t, runs);
    QCOMPARE(t.ticks.count(), ticks);
    QCOMPARE(t.timer.remainingTime(), nextTick);
    t.timer.setEnabled(true);
    QCOMPARE(ticksJustBeforeAndAt(t, nextTick), std::pair(ticks, ticks + 1));
    // And the beat goes on from there.
    QCOMPARE(ticksJustBeforeAndAt(t, 1000), std::pair(ticks + 1, ticks + 2));
}

void TimerPhaseTest::restartIntervalGivesAFullInterval()
{
    FakeTimer t;
    runInStretches(t, {600});
    t.timer.restartInterval();
    QVERIFY(!t.timer.enabled());
    QCOMPARE(t.timer.remainingTime(), 1000);
    t.timer.setEnabled(true);
    QCOMPARE(ticksJustBeforeAndAt(t, 1000), std::pair(0, 1));

    // While running: the next tick comes a full interval after the restart.
    t.clock->advance(milliseconds(300));
    t.timer.restartInterval();
    QVERIFY(t.timer.enabled());
    QCOMPARE(ticksJustBeforeAndAt(t, 1000), std::pair(1, 2));

    // start() is a restart too, as QTimer's.
    runInStretches(t, {400});
    t.timer.start();
    QCOMPARE(t.timer.remainingTime(), 1000);
}

void TimerPhaseTest::enablingARunningTimerKeepsItsPhase()
{
    FakeTimer t;
    t.timer.setEnabled(true);
    t.clock->advance(milliseconds(300));
    t.timer.setEnabled(true);
    t.clock->advance(milliseconds(700));
    QCOMPARE(t.ticks.count(), 1);
    t.timer.setEnabled(false);
    t.timer.setEnabled(false);
    QCOMPARE(t.timer.remainingTime(), 1000);
}

// The event loop held up for 2.5 s: the two ticks it owes come at once, and the beat stays where it was.
void TimerPhaseTest::heldUpTicksFollowAtOnce()
{
    FakeTimer t;
    t.timer.setEnabled(true);
    t.clock->holdUp(milliseconds(2500));
    t.clock->advance(milliseconds(0));
    QCOMPARE(t.ticks.count(), 2);
    QCOMPARE(t.timer.remainingTime(), 500);
    t.clock->advance(milliseconds(500));
    QCOMPARE(t.ticks.count(), 3);
}

// The pause click was handled before a tick that was already due: the resume gives that second's tick at once.
void TimerPhaseTest::aTickDueAtThePauseComesOnTheResume()
{
    FakeTimer t;
    t.timer.setEnabled(true);
    t.clock->holdUp(milliseconds(1200));
    t.timer.setEnabled(false);
    QCOMPARE(t.ticks.count(), 0);
    QCOMPARE(t.timer.remainingTime(), 0);
    t.clock->advance(milliseconds(5000));
    QCOMPARE(t.ticks.count(), 0);
    t.timer.setEnabled(true);
    t.clock->advance(milliseconds(0));
    QCOMPARE(t.ticks.count(), 1);
    QCOMPARE(ticksJustBeforeAndAt(t, 800), std::pair(1, 2));
}

// As the clock's tick does at time up: the second that ended is whole, so a full one is left.
void TimerPhaseTest::handlerThatStopsTheTimerLeavesAFullInterval()
{
    FakeTimer t;
    QObject::connect(&t.timer, &Timer::timeout, [&t] { t.timer.setEnabled(false); });
    t.timer.setEnabled(true);
    t.clock->advance(milliseconds(5000));
    QCOMPARE(t.ticks.count(), 1);
    QVERIFY(!t.timer.enabled());
    QCOMPARE(t.timer.remainingTime(), 1000);
}

namespace {
using Action = std::function<void(ConsoleFixture&)>;

void typeAndClick(ConsoleFixture& f, const QString& box, const QString& text, const QString& button)
{
    f.setText(box, text);
    f.click(button);
}

// What the operator does during the pause, by row name.
const std::map<QString, Action>& pauseActions()
{
    static const std::map<QString, Action> actions{
        {"nothing", [](ConsoleFixture&) {}},
        {"point", [](ConsoleFixture& f) { f.click("cmdAcaWazaAri"); }},
        {"point and its cancel", [](ConsoleFixture& f) { f.click("cmdAoYuko"), f.click("cmdAnularAo"); }},
        {"penalty", [](ConsoleFixture& f) { f.click("cmdKeikokuC2Ao"); }},
        {"senshu", [](ConsoleFixture& f) { f.click("cmdSenshuaca"); }},
        {"plus", [](ConsoleFixture& f) { typeAndClick(f, "txtSeg", "5", "cmdPlus"); }},
        {"minus", [](ConsoleFixture& f) { typeAndClick(f, "txtSeg", "5", "cmdMinus"); }},
        {"refused step", [](ConsoleFixture& f) { typeAndClick(f, "txtSeg", "0", "cmdPlus"); }},
        {"refused OK", [](ConsoleFixture& f) { typeAndClick(f, "txtMin", "00", "cmdOki"); }},
        {"display shown", [](ConsoleFixture& f) { f.click("cmdPantalla"); }},
        {"winner declared, then withdrawn through review",
         [](ConsoleFixture& f) { f.click("cmdHansokuC1Aka"), f.click("cmdRevision"), f.click("cmdHansokuC1Aka"); }},
        {"OK", [](ConsoleFixture& f) { typeAndClick(f, "txtMin", "02", "cmdOki"); }},
        {"NUEVO ENCUENTRO", [](ConsoleFixture& f) { f.click("Command1"); }},
        {"SIGUIENTE PELEA", [](ConsoleFixture& f) { f.console().cmdFinalizar_Click(); }},
    };
    return actions;
}

FakeTimeSource& useFakeClock(ConsoleFixture& f)
{
    auto source = std::make_unique<FakeTimeSource>();
    FakeTimeSource& clock = *source;
    f.console().Timer1->setTimeSource(std::move(source));
    return clock;
}
} // namespace

void TimerPhaseTest::consolePausePhases_data()
{
    QTest::addColumn<int>("phase"); // ms into the second at the pause
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("nextTick"); // ms from the resume to the next tick
    for (const auto& [action, run] : pauseActions()) {
        const bool newBoutTime = action == "OK" || action == "NUEVO ENCUENTRO" || action == "SIGUIENTE PELEA";
        QTest::addRow("%s, paused 0.6 s in", qPrintable(action)) << 600 << action << (newBoutTime ? 1000 : 400);
    }
    QTest::newRow("nothing, paused right on a tick") << 0 << "nothing" << 1000;
    QTest::newRow("nothing, paused 1 ms before a tick") << 999 << "nothing" << 1;
    QTest::newRow("plus, paused 0.25 s in") << 250 << "plus" << 750;
    QTest::newRow("OK, paused 1 ms before a tick") << 999 << "OK" << 1000;
}

// Started, the console reset while running (so "Establecer Tiempo" is open), one tick, then paused a little
// into the next second; something is done during the pause, and the clock is resumed.
void TimerPhaseTest::consolePausePhases()
{
    QFETCH(int, phase);
    QFETCH(QString, action);
    QFETCH(int, nextTick);
    ConsoleFixture f;
    FakeTimeSource& clock = useFakeClock(f);
    QSignalSpy ticks(f.console().Timer1, &Timer::timeout);
    f.click("cmdIniciar");
    f.click("Command1");
    clock.advance(milliseconds(1000 + phase));
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:59"));
    f.click("cmdIniciar");
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("TSUZUKETE"));
    clock.advance(milliseconds(30'000));
    QCOMPARE(ticks.count(), 1);

    pauseActions().at(action)(f);
    QCOMPARE(f.timerRunning(), false);
    f.click("cmdIniciar");
    QVERIFY(f.timerRunning());
    const QString before = f.caption("lblTiempo");
    clock.advance(milliseconds(nextTick - 1));
    QCOMPARE(ticks.count(), 1);
    QCOMPARE(f.caption("lblTiempo"), before);
    clock.advance(milliseconds(1));
    QCOMPARE(ticks.count(), 2);
    QCOMPARE(f.caption("lblTiempo"), countDownOneSecond(before)->clock);
}

// Time up ends a whole second, so the clock started again after the decision and a review ticks a full
// second later (at "00:00" it shows "00:01", then time up again).
void TimerPhaseTest::decisionAndReviewKeepTheBeat()
{
    ConsoleFixture f;
    FakeTimeSource& clock = useFakeClock(f);
    f.setText("txtSegus", "03");
    f.setText("txtMin", "00");
    f.click("Command1");
    f.click("cmdIniciar");
    clock.advance(milliseconds(1700));
    f.click("cmdIniciar");
    f.click("cmdIniciar");
    clock.advance(milliseconds(1300));
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:00"));
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("FIN"));
    f.click("cmdIniciar"); // the decision
    f.click("cmdRevision");
    f.click("cmdIniciar");
    QVERIFY(f.timerRunning());
    clock.advance(milliseconds(999));
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:00"));
    clock.advance(milliseconds(1));
    QCOMPARE(f.caption("lblTiempo"), QStringLiteral("00:01"));
    clock.advance(milliseconds(1000));
    QCOMPARE(f.caption("cmdIniciar"), QStringLiteral("FIN"));
}

QTEST_MAIN(TimerPhaseTest)
#include "test_timer_phase.moc"
