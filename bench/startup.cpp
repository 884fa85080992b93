// startup: how fast the application paints its splash and how much memory it takes with the console and the
// display shown, each beside a minimal Qt Widgets program (one empty window) measured in the same run.
//
// Usage: xvfb-run -a build/bench/startup [--runs N] [--probe PATH] [--minimal PATH] [--launcher PROGRAM]
//   --runs N        launches of each program per figure (default 20, after one untimed launch of each)
//   --probe PATH    the application's start-up with the probe (default: zantoro_startup_probe built beside this)
//   --minimal PATH  the yardstick (default: minimal_window built beside this benchmark)
//   --launcher PROGRAM  runs both through PROGRAM ("wine" for the Windows build's .exe files); keep a
//                   persistent wineserver running meanwhile, so no launch pays for starting it
//
// The application itself reads no switch: zantoro_startup_probe runs its start-up code, from the same
// library, with a probe that reports when the windows have painted. Each program takes the probe's mode as
// its one argument. Start-up is the wall time from just before the process is spawned to the moment it
// reports that its window has painted. Peak memory is the child's maximum resident set (wait4's ru_maxrss)
// in mode "all": console and display opened and painted.
// A third figure, not a target, shows two empty windows of the console's and the display's sizes.
// The programs are launched alternately, so slow spells of the machine fall on both. Prints figures only.
#include "stats.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kDefaultRuns = 20;
constexpr int kReportTimeoutMs = 30'000;

struct Launch {
    double millisToPaint = 0;
    long peakResidentKiB = 0;
};

// Spawns the program (through the launcher, if any) with the probe in the given mode, waits for its report
// and its exit.
std::optional<Launch> launch(const std::string& launcher, const std::string& program, const char* probeMode)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The programs' warnings (no XDG_RUNTIME_DIR under xvfb-run, say) would bury the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    if (!launcher.empty())
        argv.push_back(const_cast<char*>(launcher.c_str()));
    argv.push_back(const_cast<char*>(program.c_str()));
    argv.push_back(const_cast<char*>(probeMode));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        std::fprintf(stderr, "startup: cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
        return std::nullopt;
    }

    // Reads until the line "painted" arrives, the child closes its output, or the time runs out.
    std::string output;
    bool painted = false;
    auto paintedAt = start;
    pollfd readable{pipeEnds[0], POLLIN, 0};
    while (!painted && poll(&readable, 1, kReportTimeoutMs) > 0) {
        char buffer[256];
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        output.append(buffer, std::size_t(got));
        // A Windows program's standard output in text mode ends its lines with "\r\n".
        if (const auto report = output.find("painted"); report != std::string::npos &&
                                                        output.find('\n', report) != std::string::npos) {
            painted = true;
            paintedAt = std::chrono::steady_clock::now();
        }
    }
    close(pipeEnds[0]);
    if (!painted)
        kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!painted) {
        std::fprintf(stderr, "startup: %s never reported a paint (is DISPLAY set?)\n", program.c_str());
        return std::nullopt;
    }
    return Launch{std::chrono::duration<double, std::milli>(paintedAt - start).count(), usage.ru_maxrss};
}

void printRow(const char* what, const Stats& stats, const char* unit)
{
    std::printf("  %-34s median %9.1f %s   min %9.1f   p99 %9.1f   max %9.1f\n", what, stats.median, unit, stats.min,
                stats.p99, stats.max);
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = kDefaultRuns;
    std::string app = ZANTORO_PROBE_PATH;
    std::string minimal = ZANTORO_MINIMAL_PATH;
    std::string launcher;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--probe")
            app = argv[i + 1];
        else if (option == "--minimal")
            minimal = argv[i + 1];
        else if (option == "--launcher")
            launcher = argv[i + 1];
    }
    std::printf("startup: %d launches of each program per figure, alternating\n  probe:   %s\n  minimal: %s\n\n", runs,
                app.c_str(), minimal.c_str());

    auto launch = [&launcher](const std::string& program, const char* mode) { return ::launch(launcher, program, mode); };
    // One untimed launch of each: the first pays for loading the libraries from disk.
    if (!launch(app, "splash") || !launch(minimal, "splash"))
        return 1;

    std::vector<double> appStart, minimalStart, appMemory, minimalMemory, sizedMemory; // ms and KiB
    for (int i = 0; i < runs; ++i) {
        const auto a = launch(app, "splash");
        const auto m = launch(minimal, "splash");
        const auto aAll = launch(app, "all");
        const auto mAll = launch(minimal, "all");
        const auto mSized = launch(minimal, "sized");
        if (!a || !m || !aAll || !mAll || !mSized)
            return 1;
        sizedMemory.push_back(double(mSized->peakResidentKiB));
        appStart.push_back(a->millisToPaint);
        minimalStart.push_back(m->millisToPaint);
        appMemory.push_back(double(aAll->peakResidentKiB));
        minimalMemory.push_back(double(mAll->peakResidentKiB));
    }

    const Stats appS = Stats::of(appStart), minS = Stats::of(minimalStart);
    const Stats appM = Stats::of(appMemory), minM = Stats::of(minimalMemory);
    std::printf("process start to first paint (ms)\n");
    printRow("zantoro: splash painted", appS, "ms ");
    printRow("minimal: empty window painted", minS, "ms ");
    std::printf("  ratio of medians %.2f (target at most 1.3)\n\n", appS.median / minS.median);
    std::printf("peak resident memory (KiB)\n");
    printRow("zantoro: console + display shown", appM, "KiB");
    printRow("minimal: empty window shown", minM, "KiB");
    std::printf("  ratio of medians %.2f (target at most 1.5)\n", appM.median / minM.median);
    // Not a target: how much of the difference is the two windows' own pixels.
    const Stats sizedM = Stats::of(sizedMemory);
    printRow("minimal: two empty windows, app sizes", sizedM, "KiB");
    std::printf("  ratio of medians, zantoro to two empty windows of its sizes: %.2f\n", appM.median / sizedM.median);
    return 0;
}
