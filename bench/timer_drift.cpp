// timer_drift: measures how exactly the match clock's timer keeps time.
//
// The scoreboard's match clock is the form timer "Timer1" (controls/timer: 1000 ms, woken by a
// Qt::PreciseTimer re-armed for each tick on a schedule of its own); every timeout takes one second off the
// clock. This benchmark runs that timer next to a plain periodic Qt::PreciseTimer QTimer (what Timer1 was
// before its interval counted running time) and a naive baseline (a 1000 ms single-shot CoarseTimer re-armed
// in its own timeout), all in one event loop, started at the same moment, and reports how far each one's
// ticks fall from the ideal schedule (tick k at k * 1000 ms).
//
// Usage: timer_drift [--ticks N] [--condition idle|loaded|both]
//   --ticks N       ticks per timer (default 180, a 3-minute senior bout)
//   --condition C   idle, loaded (one busy-loop worker per online core) or both (default; idle then loaded)
//
// Prints figures only; it asserts nothing. Needs Qt6::Core and the form timer of zantoro_core.

#include "controls/timer.h"
#include "stats.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------------------
// Named constants
// ---------------------------------------------------------------------------------------------------------
constexpr int kDefaultTicks = 180;    // a senior bout: 3 minutes of 1-second ticks
constexpr int kTickIntervalMs = 1000; // the match clock's interval
constexpr double kTickIntervalMsF = kTickIntervalMs;
constexpr double kNsPerMs = 1.0e6;
constexpr int kMsPerSecond = 1000;
constexpr int kSleepBaselineSteps = 200; // sleep_until noise baseline: number of steps ...
constexpr int kSleepBaselineStepMs = 10; // ... and the length of each step
constexpr int kTimersPerCondition = 3;   // Timer1 + plain precise QTimer + naive, side by side
constexpr unsigned kMinWorkers = 1;      // hardware_concurrency() may report 0
constexpr int kSpinBatch = 4096;         // arithmetic iterations between checks of the stop flag
constexpr std::uint64_t kLcgMul = 6364136223846793005ULL; // Knuth's MMIX LCG: cheap arithmetic to spin on
constexpr std::uint64_t kLcgInc = 1442695040888963407ULL;
constexpr const char* kAppTimerName = "Timer1"; // the match clock's object name in the app

const char* const kConditionIdle = "idle";
const char* const kConditionLoaded = "loaded";
const char* const kConditionBoth = "both";

// ---------------------------------------------------------------------------------------------------------
// TickRecorder: drives one QTimer for N ticks and records each tick's time since start (QElapsedTimer,
// monotonic clock).
// ---------------------------------------------------------------------------------------------------------
class TickRecorder {
  public:
    enum class Kind {
        App,     // the app's form timer, as the match clock Timer1
        Precise, // periodic Qt::PreciseTimer QTimer
        Naive    // single-shot, default (coarse) type, re-armed in each of its own timeouts
    };

    TickRecorder(Kind kind, int ticks, std::function<void()> onFinished)
        : m_kind(kind), m_ticks(ticks), m_onFinished(std::move(onFinished)) {
        m_tickTimesMs.reserve(static_cast<std::size_t>(ticks));
        m_timer.setInterval(kTickIntervalMs);
        if (m_kind == Kind::App) {
            m_appTimer.setObjectName(QString::fromLatin1(kAppTimerName));
            QObject::connect(&m_appTimer, &Timer::timeout, &m_appTimer, [this] { onTimeout(); });
            return;
        }
        if (m_kind == Kind::Precise) {
            m_timer.setTimerType(Qt::PreciseTimer);
            m_timer.setSingleShot(false);
        } else {
            m_timer.setSingleShot(true); // timer type left at its default (Qt::CoarseTimer)
        }
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { onTimeout(); });
    }
    TickRecorder(const TickRecorder&) = delete;
    TickRecorder& operator=(const TickRecorder&) = delete;

    void start() {
        m_clock.start();
        if (m_kind == Kind::App)
            m_appTimer.setEnabled(true);
        else
            m_timer.start();
    }

    const char* name() const {
        switch (m_kind) {
        case Kind::App:
            return kAppTimerName;
        case Kind::Precise:
            return "precise";
        case Kind::Naive:
            return "naive";
        }
        return "?";
    }
    const char* timerTypeName() const {
        switch (m_kind == Kind::App ? m_appTimer.timerType() : m_timer.timerType()) {
        case Qt::PreciseTimer:
            return "PreciseTimer";
        case Qt::CoarseTimer:
            return "CoarseTimer";
        case Qt::VeryCoarseTimer:
            return "VeryCoarseTimer";
        }
        return "?";
    }
    const char* modeName() const {
        switch (m_kind) {
        case Kind::App:
            return "own schedule";
        case Kind::Precise:
            return "periodic";
        case Kind::Naive:
            return "1-shot re-armed";
        }
        return "?";
    }
    bool done() const { return static_cast<int>(m_tickTimesMs.size()) >= m_ticks; }
    const std::vector<double>& tickTimesMs() const { return m_tickTimesMs; }

  private:
    void onTimeout() {
        // Timestamp first, before any other work in this slot.
        const double nowMs = static_cast<double>(m_clock.nsecsElapsed()) / kNsPerMs;
        m_tickTimesMs.push_back(nowMs);
        if (done()) {
            m_timer.stop();
            m_appTimer.setEnabled(false);
            if (m_onFinished) m_onFinished();
        } else if (m_kind == Kind::Naive) {
            m_timer.start(); // naive re-arm: the next second starts counting only now
        }
    }

    Kind m_kind;
    int m_ticks;
    std::function<void()> m_onFinished;
    QTimer m_timer;
    Timer m_appTimer{kTickIntervalMs};
    QElapsedTimer m_clock;
    std::vector<double> m_tickTimesMs;
};

// ---------------------------------------------------------------------------------------------------------
// Load: RAII busy-loop workers, one per online core, at normal priority (nice value untouched).
// ---------------------------------------------------------------------------------------------------------
class Load {
  public:
    Load() {
        const unsigned workers = std::max(kMinWorkers, std::thread::hardware_concurrency());
        m_workers.reserve(workers);
        for (unsigned i = 0; i < workers; ++i)
            m_workers.emplace_back([this, i] { spin(i); });
    }
    ~Load() {
        m_stop.store(true, std::memory_order_relaxed);
        for (auto& w : m_workers)
            w.join();
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

    std::size_t workerCount() const { return m_workers.size(); }

  private:
    void spin(unsigned seed) {
        std::uint64_t x = seed;
        while (!m_stop.load(std::memory_order_relaxed)) {
            for (int i = 0; i < kSpinBatch; ++i)
                x = x * kLcgMul + kLcgInc;
        }
        m_sink.fetch_add(x, std::memory_order_relaxed); // keeps the arithmetic observable
    }

    std::atomic<bool> m_stop{false};
    std::atomic<std::uint64_t> m_sink{0};
    std::vector<std::thread> m_workers;
};

// ---------------------------------------------------------------------------------------------------------
// Measurements and derived figures
// ---------------------------------------------------------------------------------------------------------

// Wake-up lateness (ms) of a plain sleep_until loop on a fixed schedule: what the scheduler allows.
std::vector<double> measureSleepUntilBaseline() {
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::milliseconds(kSleepBaselineStepMs);
    std::vector<double> latenessMs;
    latenessMs.reserve(kSleepBaselineSteps);
    const auto origin = Clock::now();
    for (int k = 1; k <= kSleepBaselineSteps; ++k) {
        const auto target = origin + k * step;
        std::this_thread::sleep_until(target);
        const auto late = Clock::now() - target;
        latenessMs.push_back(std::chrono::duration<double, std::milli>(late).count());
    }
    return latenessMs;
}

struct TimerFigures {
    double boutMs = 0.0;  // time of tick N since start
    double driftMs = 0.0; // boutMs - N * 1000
    Stats lateness;       // tick_k - k * 1000
    Stats intervalError;  // |(tick_k - tick_{k-1}) - 1000|, tick_0 = 0
};

TimerFigures computeFigures(const std::vector<double>& tickTimesMs) {
    TimerFigures f;
    if (tickTimesMs.empty()) return f;
    const std::size_t n = tickTimesMs.size();
    std::vector<double> lateness;
    std::vector<double> intervalError;
    lateness.reserve(n);
    intervalError.reserve(n);
    double previousMs = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double idealMs = static_cast<double>(i + 1) * kTickIntervalMsF;
        lateness.push_back(tickTimesMs[i] - idealMs);
        intervalError.push_back(std::abs((tickTimesMs[i] - previousMs) - kTickIntervalMsF));
        previousMs = tickTimesMs[i];
    }
    f.boutMs = tickTimesMs.back();
    f.driftMs = f.boutMs - static_cast<double>(n) * kTickIntervalMsF;
    f.lateness = Stats::of(std::move(lateness));
    f.intervalError = Stats::of(std::move(intervalError));
    return f;
}

struct ConditionResult {
    std::string condition;
    TimerFigures app;
    TimerFigures precise;
    TimerFigures naive;
};

std::string loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return "n/a";
    const QList<QByteArray> parts = f.readAll().split(' ');
    if (parts.size() < 3) return "n/a";
    return (parts[0] + " " + parts[1] + " " + parts[2]).toStdString();
}

// ---------------------------------------------------------------------------------------------------------
// Output
// ---------------------------------------------------------------------------------------------------------
void printTimerRow(const TickRecorder& r, const TimerFigures& f) {
    std::printf("%-8s %-12s %-15s %5zu %14.3f %10.3f | %9.3f %9.3f %9.3f %9.3f | %9.3f %9.3f %9.3f\n",
                r.name(), r.timerTypeName(), r.modeName(), r.tickTimesMs().size(), f.boutMs, f.driftMs,
                f.lateness.min, f.lateness.median, f.lateness.p99, f.lateness.max, f.intervalError.median,
                f.intervalError.p99, f.intervalError.max);
}

void printTable(const TickRecorder& app, const TimerFigures& af, const TickRecorder& precise,
                const TimerFigures& pf, const TickRecorder& naive, const TimerFigures& nf) {
    std::printf("%-8s %-12s %-15s %5s %14s %10s | %-39s | %-29s\n", "", "", "", "", "", "",
                "lateness vs ideal schedule (ms)", "interval error (ms)");
    std::printf("%-8s %-12s %-15s %5s %14s %10s | %9s %9s %9s %9s | %9s %9s %9s\n", "timer", "qt type",
                "mode", "ticks", "bout (ms)", "drift (ms)", "min", "median", "p99", "max", "median", "p99",
                "max");
    printTimerRow(app, af);
    printTimerRow(precise, pf);
    printTimerRow(naive, nf);
    std::printf("  bout = time of tick N since start; drift = bout - N*%d ms; lateness = tick_k - k*%d ms\n"
                "  (negative = early); interval error = |(tick_k - tick_k-1) - %d| ms.\n",
                kTickIntervalMs, kTickIntervalMs, kTickIntervalMs);
}

// ---------------------------------------------------------------------------------------------------------
// One condition: optional load, sleep_until baseline, then the three timers side by side in one event loop.
// ---------------------------------------------------------------------------------------------------------
ConditionResult runCondition(const std::string& condition, int ticks) {
    const bool loaded = (condition == kConditionLoaded);
    std::unique_ptr<Load> load;
    if (loaded) load = std::make_unique<Load>();

    std::printf("\n=== condition: %s | ticks: %d x %d ms | machine load: %s | loadavg at start: %s ===\n",
                condition.c_str(), ticks, kTickIntervalMs,
                loaded ? (std::to_string(load->workerCount()) +
                          " busy-loop worker(s) (one per online core), normal priority")
                             .c_str()
                       : "no busy-loop workers",
                loadAverage().c_str());
    std::fflush(stdout);

    const Stats sleepStats = Stats::of(measureSleepUntilBaseline());
    std::printf(
        "sleep_until baseline (%d ms x %d): wake-up lateness median %.3f ms, p99 %.3f ms, max %.3f ms\n",
        kSleepBaselineStepMs, kSleepBaselineSteps, sleepStats.median, sleepStats.p99, sleepStats.max);
    std::printf("running the three timers for %d ticks (~%d s)...\n", ticks,
                ticks * kTickIntervalMs / kMsPerSecond);
    std::fflush(stdout);

    QEventLoop loop;
    int timersDone = 0;
    const auto quitWhenAllDone = [&loop, &timersDone] {
        if (++timersDone == kTimersPerCondition) loop.quit();
    };
    TickRecorder app(TickRecorder::Kind::App, ticks, quitWhenAllDone);
    TickRecorder precise(TickRecorder::Kind::Precise, ticks, quitWhenAllDone);
    TickRecorder naive(TickRecorder::Kind::Naive, ticks, quitWhenAllDone);

    // Started back to back, each against its own QElapsedTimer started immediately before it.
    app.start();
    precise.start();
    naive.start();
    loop.exec();
    load.reset(); // measurement over: stop and join the busy workers

    ConditionResult result{condition, computeFigures(app.tickTimesMs()), computeFigures(precise.tickTimesMs()),
                           computeFigures(naive.tickTimesMs())};
    printTable(app, result.app, precise, result.precise, naive, result.naive);
    std::fflush(stdout);
    return result;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("timer_drift"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures how exactly the match clock's timer Timer1 (1000 ms) keeps time, next to a "
                       "periodic PreciseTimer QTimer and a naive re-armed single-shot baseline."));
    parser.addHelpOption();
    const QCommandLineOption ticksOption(QStringLiteral("ticks"),
                                         QStringLiteral("Ticks per timer (default %1).").arg(kDefaultTicks),
                                         QStringLiteral("N"), QString::number(kDefaultTicks));
    const QCommandLineOption conditionOption(
        QStringLiteral("condition"), QStringLiteral("idle, loaded or both (default both)."),
        QStringLiteral("idle|loaded|both"), QString::fromLatin1(kConditionBoth));
    parser.addOption(ticksOption);
    parser.addOption(conditionOption);
    parser.process(app);

    bool ok = false;
    const int ticks = parser.value(ticksOption).toInt(&ok);
    if (!ok || ticks < 1) {
        std::fprintf(stderr, "timer_drift: --ticks must be a positive integer\n");
        return 2;
    }
    const std::string condition = parser.value(conditionOption).toStdString();
    std::vector<std::string> conditions;
    if (condition == kConditionIdle || condition == kConditionLoaded) {
        conditions = {condition};
    } else if (condition == kConditionBoth) {
        conditions = {kConditionIdle, kConditionLoaded};
    } else {
        std::fprintf(stderr, "timer_drift: --condition must be idle, loaded or both\n");
        return 2;
    }

    std::printf("timer_drift: %s = the app's form timer (%d ms, its own schedule, woken by a PreciseTimer); "
                "precise = QTimer (Qt::PreciseTimer, %d ms periodic); "
                "naive = %d ms single-shot QTimer (default type) re-armed in its own timeout\n",
                kAppTimerName, kTickIntervalMs, kTickIntervalMs, kTickIntervalMs);
    std::printf("online cores (hardware_concurrency): %u\n", std::thread::hardware_concurrency());

    std::vector<ConditionResult> results;
    for (const auto& c : conditions)
        results.push_back(runCondition(c, ticks));

    std::printf("\nsummary (drift = tick N - N*%d ms; p99 = per-tick lateness vs ideal schedule)\n",
                kTickIntervalMs);
    for (const auto& r : results) {
        std::printf("%-6s  %s: drift %.3f ms, p99 %.3f ms | precise: drift %.3f ms, p99 %.3f ms | naive: drift "
                    "%.3f ms, p99 %.3f ms\n",
                    r.condition.c_str(), kAppTimerName, r.app.driftMs, r.app.lateness.p99, r.precise.driftMs,
                    r.precise.lateness.p99, r.naive.driftMs, r.naive.lateness.p99);
    }
    std::fflush(stdout);
    return 0;
}
