// fight_time: how long a bout with many pauses lets the competitors fight, on the real match clock.
//
// Usage: fight_time [--runs N] [--seed S]     (N bouts per timer, default 3; S the first run's seed, default 1)
//
// A bout of 20 s is put on a console's clock ("00" and "20", then "NUEVO ENCUENTRO"), started with the start
// button and paused and resumed with it 15 times, at instants drawn at random over the bout's running time,
// so at random phases of the second, with pauses of 0.1 to 0.6 s. Fight time is the sum of the running
// intervals, from the start click to the tick that shows "00:00", on the steady clock.
//
// Each run plays the same schedule twice: with Timer1 as it is (a pause keeps what was left of the second)
// and with its interval restarted at every resume, as a timer started afresh at each resume ticks. Beside the
// last tick, a plain single-shot precise QTimer is armed at the last resume for when that tick is due: its own
// lateness is the machine's, measured in the same run. Prints figures only; it asserts nothing.
#include "console/frm_kumite.h"
#include "controls/application_end.h"
#include "controls/label.h"
#include "controls/message_box.h"
#include "controls/text_box.h"
#include "controls/timer.h"
#include "stats.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr int kDefaultRuns = 3;
constexpr int kDefaultSeed = 1;
constexpr double kBoutMs = 20'000;
constexpr int kPauses = 15;
constexpr double kEarliestPauseMs = 200; // pauses fall between these instants of running time
constexpr double kLatestPauseMs = 19'800;
constexpr int kShortestPauseMs = 100;
constexpr int kLongestPauseMs = 600;
const QString kTimeUpClock = QStringLiteral("00:00");

struct Schedule {
    std::vector<double> pauseAtMs; // instants of running time, rising
    std::vector<int> pauseForMs;
};

Schedule drawSchedule(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> at(kEarliestPauseMs, kLatestPauseMs);
    std::uniform_int_distribution<int> length(kShortestPauseMs, kLongestPauseMs);
    Schedule s;
    for (int i = 0; i < kPauses; ++i) {
        s.pauseAtMs.push_back(at(random));
        s.pauseForMs.push_back(length(random));
    }
    std::sort(s.pauseAtMs.begin(), s.pauseAtMs.end());
    return s;
}

struct BoutFigures {
    double fightMs = 0;           // running time from the start click to the "00:00" tick
    double machineLatenessMs = 0; // the reference timer's lateness beside the last tick
    double resumeClicksMs = 0;    // time inside the start and resume clicks: the clock starts part-way through
};

// Plays one bout on a fresh console, driving its start button by the schedule.
class BoutDriver {
  public:
    BoutDriver(const Schedule& schedule, bool restartAtResume) : schedule_(schedule), restartAtResume_(restartAtResume)
    {
        console_.txtMin->setText(QStringLiteral("00"));
        console_.txtSegus->setText(QStringLiteral("20"));
        console_.Command1_Click();
        step_.setSingleShot(true);
        step_.setTimerType(Qt::PreciseTimer);
        reference_.setSingleShot(true);
        reference_.setTimerType(Qt::PreciseTimer);
        QObject::connect(console_.lblTiempo, &Label::changed, &loop_, [this] {
            if (console_.lblTiempo->caption() == kTimeUpClock)
                finish();
        });
        QObject::connect(&reference_, &QTimer::timeout, &loop_,
                         [this] { figures_.machineLatenessMs = Millis(Clock::now() - referenceDue_).count(); });
    }

    BoutFigures play()
    {
        QTimer::singleShot(0, &loop_, [this] { resume(); });
        loop_.exec();
        return figures_;
    }

  private:
    void resume()
    {
        if (restartAtResume_)
            console_.Timer1->restartInterval();
        runningSince_ = Clock::now();
        console_.cmdIniciar_Click();
        figures_.resumeClicksMs += Millis(Clock::now() - runningSince_).count();
        if (next_ < schedule_.pauseAtMs.size()) {
            armStep(schedule_.pauseAtMs[next_] - runningMs_, [this] { pause(); });
            return;
        }
        // The last stretch: the reference timer is armed for when the "00:00" tick is due on Timer1's own
        // schedule (the ticks still to come after the next one are whole seconds).
        const int secondsLeft = console_.lblTiempo->caption().mid(3).toInt();
        const int dueInMs = console_.Timer1->remainingTime() + 1000 * (secondsLeft - 1);
        referenceDue_ = Clock::now() + std::chrono::milliseconds(dueInMs);
        reference_.start(dueInMs);
    }

    void pause()
    {
        runningMs_ += Millis(Clock::now() - runningSince_).count(); // the click's instant, as at the resume
        console_.cmdIniciar_Click();
        armStep(schedule_.pauseForMs[next_++], [this] { resume(); });
    }

    void finish()
    {
        figures_.fightMs = runningMs_ + Millis(Clock::now() - runningSince_).count();
        step_.stop();
        // Let the reference timer come in if it is still due.
        QTimer::singleShot(kLongestPauseMs, &loop_, [this] { loop_.quit(); });
    }

    void armStep(double inMs, std::function<void()> then)
    {
        QObject::disconnect(&step_, nullptr, nullptr, nullptr);
        QObject::connect(&step_, &QTimer::timeout, &loop_, std::move(then));
        step_.start(std::max(0, int(inMs)));
    }

    RecordingMessageBox messages_;
    frmKumite console_{messages_};
    const Schedule& schedule_;
    const bool restartAtResume_;
    QEventLoop loop_;
    QTimer step_;
    QTimer reference_;
    Clock::time_point referenceDue_;
    Clock::time_point runningSince_;
    double runningMs_ = 0;
    std::size_t next_ = 0;
    BoutFigures figures_;
};

int option(const QStringList& args, const char* name, int fallback)
{
    const qsizetype at = args.indexOf(QString::fromLatin1(name));
    return at > 0 && at + 1 < args.size() ? std::max(1, args[at + 1].toInt()) : fallback;
}

void printRow(int run, const char* timer, const BoutFigures& f)
{
    std::printf("%3d  %-28s %12.3f %+11.3f %14.3f %+16.3f %14.3f\n", run, timer, f.fightMs, f.fightMs - kBoutMs,
                f.machineLatenessMs, f.fightMs - kBoutMs - f.machineLatenessMs, f.resumeClicksMs);
}

void printSummary(const char* timer, const std::vector<BoutFigures>& runs)
{
    std::vector<double> error;
    std::vector<double> beyondMachine;
    for (const BoutFigures& f : runs) {
        error.push_back(f.fightMs - kBoutMs);
        beyondMachine.push_back(f.fightMs - kBoutMs - f.machineLatenessMs);
    }
    const Stats e = Stats::of(error);
    const Stats b = Stats::of(beyondMachine);
    std::printf("%-28s fight time - 20 s: median %+.3f ms (min %+.3f, max %+.3f); less the machine's lateness: "
                "median %+.3f ms (min %+.3f, max %+.3f)\n",
                timer, e.median, e.min, e.max, b.median, b.min, b.max);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // the console is never shown
    QApplication app(argc, argv);
    setApplicationEndHandler([] {});
    const QStringList args = QCoreApplication::arguments();
    const int runs = option(args, "--runs", kDefaultRuns);
    const int seed = option(args, "--seed", kDefaultSeed);

    std::printf("fight_time: a %.0f s bout, %d pauses of %d-%d ms at random instants of running time; %d run(s), "
                "seeds %d..%d\n",
                kBoutMs / 1000, kPauses, kShortestPauseMs, kLongestPauseMs, runs, seed, seed + runs - 1);
    std::printf("%3s  %-28s %12s %11s %14s %16s %14s\n", "run", "timer", "fight (ms)", "- 20 s", "machine late",
                "- 20 s - late", "in 16 clicks");
    const char* const kExact = "Timer1 (keeps the remainder)";
    const char* const kRestarting = "restarted at each resume";
    std::vector<BoutFigures> exact;
    std::vector<BoutFigures> restarting;
    for (int run = 0; run < runs; ++run) {
        const Schedule schedule = drawSchedule(unsigned(seed + run));
        exact.push_back(BoutDriver(schedule, false).play());
        printRow(run + 1, kExact, exact.back());
        restarting.push_back(BoutDriver(schedule, true).play());
        printRow(run + 1, kRestarting, restarting.back());
        std::fflush(stdout);
    }
    std::printf("\n");
    printSummary(kExact, exact);
    printSummary(kRestarting, restarting);
    std::printf("target: Timer1 within 20 ms of 20 s, plus the machine's lateness on the last tick\n"
                "(\"in 16 clicks\": time inside the start and resume clicks, which count as fight time from the\n"
                "click on while the clock starts running part-way through each of them)\n");
    return 0;
}
