// display_full_screen: the audience window full screen on a 4K screen, beside the same window at its design
// size in the same run.
//
// Usage (full screen needs a window manager to grant it; openbox is small):
//   xvfb-run -a -s "-screen 0 3840x2160x24 -dpi 96" sh -c 'openbox & sleep 1; build/bench/display_full_screen'
//   options: --writes N (timed writes per row, default 500), --switches N (times it goes full screen, default 20)
//
// Rows, each sample timed alone with the steady clock:
//   - a clock tick, and a point for Aka, on the console: from the handler's caption write until the display's
//     changed label has painted, the window has been flushed to the X server and the server has taken it (one
//     round trip after the flush); with the display at its design size, then full screen;
//   - the round trip alone (a 1 x 1 grab of the screen), which every row above includes;
//   - going full screen: from showFullScreen() until the window covers the screen and every label has painted at
//     the new size, flushed and taken by the server, the window manager's part included; beside it, painting the
//     whole full-screen window again once it is laid out.
// Also prints how many of the display's widgets one write repainted, and the full-screen rows once more with the
// labels not marked opaque, as they were before. Prints figures only; it asserts nothing.
#include "controls/label.h"
#include "paint_watch.h"
#include "timed_calls.h"

#include <QElapsedTimer>
#include <QScreen>
#include <cstdio>

namespace {

constexpr int kDefaultWrites = 500;
constexpr int kDefaultSwitches = 20;
constexpr int kWarmUp = 20;
constexpr int kHighestScore = 12;
constexpr int kWaitMs = 5000;
const QString kLongBout = QStringLiteral("59:59"); // ticks that never reach the 15-second warning

// One request the X server must answer: everything sent before it has been taken.
void roundTrip(QScreen& screen)
{
    screen.grabWindow(0, 0, 0, 1, 1);
}

// Calls back on every resize of a window.
class ResizeWatch : public QObject {
public:
    ResizeWatch(QWidget* window, std::function<void()> onResize) : onResize_(std::move(onResize))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            onResize_();
        return false;
    }

private:
    std::function<void()> onResize_;
};

// Runs the event loop until the condition holds or the wait runs out; false if it ran out.
template <class Condition>
bool runUntil(Condition done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kWaitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void printRow(const char* name, const Stats& s)
{
    std::printf("%-62s %10.3f %10.3f %10.3f\n", name, s.median, s.p99, s.max);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int writes = countOption("--writes", kDefaultWrites);
    const int switches = countOption("--switches", kDefaultSwitches);
    ShownWindows windows;
    frmKumite& console = windows.console;
    frmPantalla& display = windows.display();
    QScreen& screen = *display.screen();
    if (!windows.waitUntilShown()) {
        std::fprintf(stderr, "display_full_screen: the windows were never exposed (run it under Xvfb)\n");
        return 1;
    }
    QList<QWidget*> parts = display.findChildren<QWidget*>();
    parts << &display;
    PaintWatch watch(parts);
    QList<Label*> labels = display.findChildren<Label*>();

    std::printf("display_full_screen: %d writes per row after %d warm-up, %d switches to full screen; platform %s, "
                "screen %dx%d at device pixel ratio %.2f\n\n",
                writes, kWarmUp, switches, qPrintable(QGuiApplication::platformName()), screen.size().width(),
                screen.size().height(), screen.devicePixelRatio());
    std::printf("%-62s %10s %10s %10s\n", "", "median ms", "p99 ms", "max ms");

    printRow("X round trip alone (1 x 1 grab)", timeEachCall(writes, kWarmUp, [](int) {}, [&] { roundTrip(screen); }));

    bool timedOut = false;
    qsizetype mostRepainted = 0;
    // From a caption write on the console until `changed` has painted and the server has the frame.
    const auto untilPainted = [&](QWidget* changed, auto write) {
        return [&, changed, write] {
            write();
            timedOut |= !runUntil([&] { return watch.hasPainted(changed); });
            roundTrip(screen);
            mostRepainted = std::max(mostRepainted, watch.paintedCount());
        };
    };
    const auto tick = untilPainted(display.lblTiempo, [&] { console.Timer1_Timer(); });
    const auto point = untilPainted(display.lblAca, [&] { console.cmdAcaYuko_Click(); });
    const auto clearWatch = [&] {
        QCoreApplication::processEvents();
        watch.clear();
    };
    const auto writeRows = [&](const char* where) {
        console.lblTiempo->setCaption(kLongBout);
        mostRepainted = 0;
        const Stats ticks = timeEachCall(writes, kWarmUp, [&](int) { clearWatch(); }, tick);
        const qsizetype tickRepainted = mostRepainted;
        mostRepainted = 0;
        const Stats points = timeEachCall(
            writes, kWarmUp,
            [&](int) {
                readyAnotherAkaPoint(console, kHighestScore);
                clearWatch();
            },
            point);
        std::printf("%s, %dx%d, content x %.3f:\n", where, display.width(), display.height(), display.contentScale());
        printRow("  a clock tick until the display's clock is on the server", ticks);
        printRow("  a point for Aka until the display's score is on the server", points);
        std::printf("  widgets repainted by one write, at most: %lld (tick), %lld (point)\n",
                    static_cast<long long>(tickRepainted), static_cast<long long>(mostRepainted));
    };

    writeRows("design size");

    // Only paints at the full-screen size count: the watch starts again whenever the window is resized.
    std::chrono::steady_clock::time_point resizedAt;
    const ResizeWatch resized(&display, [&watch, &resizedAt] {
        watch.clear();
        resizedAt = std::chrono::steady_clock::now();
    });
    std::vector<double> toFullScreen, untilResized;
    for (int i = -1; i < switches; ++i) {
        display.showNormal();
        runUntil([&] { return !display.isFullScreen() && display.contentScale() == 1.0; });
        QTest::qWait(100);
        watch.clear();
        const auto start = std::chrono::steady_clock::now();
        display.showFullScreen();
        const bool shown = runUntil([&] {
            return display.size() == screen.size() && display.contentScale() > 1.0 &&
                   std::all_of(labels.begin(), labels.end(), [&](Label* l) { return watch.hasPainted(l); });
        });
        roundTrip(screen);
        const auto end = std::chrono::steady_clock::now();
        timedOut |= !shown;
        if (i >= 0) {
            toFullScreen.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            untilResized.push_back(std::chrono::duration<double, std::milli>(resizedAt - start).count());
        }
    }
    QTest::qWait(200);
    printRow("going full screen until every label is painted on the server", Stats::of(toFullScreen));
    printRow("  of which until the window system resized the window", Stats::of(untilResized));
    printRow("  beside it: painting the whole window again, once laid out",
             timeEachCall(switches, 2, [](int) {}, [&] {
                 display.repaint();
                 roundTrip(screen);
             }));
    std::printf("\n");

    writeRows("full screen");

    // The same with the labels not marked opaque, as they were: each write also repaints the window behind.
    for (Label* label : labels)
        label->setAttribute(Qt::WA_OpaquePaintEvent, false);
    writeRows("full screen, labels not marked opaque (as before)");
    if (timedOut)
        std::printf("note: at least one wait ran out after %d ms (is a window manager running?)\n", kWaitMs);
    return 0;
}
