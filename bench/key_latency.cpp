// key_latency: how long "YAME" takes from the keyboard, against a mouse click and the bare handler.
//
// Usage: xvfb-run -a build/bench/key_latency [--presses N]     (N timed presses per row, default 2000)
//
// Each row starts or stops the clock through cmdIniciar, one press at a time, with the console and the display
// shown, so every caption write also runs the mirror. Each press is timed alone with the steady clock, from the
// key or mouse event entering Qt to the handler's return; the repaints it asks for run between presses,
// outside the timing. Rows:
//   - baseline: cmdIniciar_Click() called directly, the handler alone;
//   - a mouse click on the button (press and release, the click fires on the release);
//   - F12 pressed and released while the console has the keyboard focus;
//   - F12 while the display window is the active one.
// Prints figures only; it asserts nothing.
#include "controls/button.h"
#include "controls/label.h"
#include "controls/timer.h"
#include "timed_calls.h"

#include <QWindow>
#include <cstdio>

namespace {

constexpr int kDefaultPresses = 2000;
constexpr int kWarmUpPresses = 50;

struct Row {
    const char* name;
    QWidget* active; // the window that has the keyboard focus during the row
    std::function<void()> press;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int presses = countOption("--presses", kDefaultPresses);
    ShownWindows windows;
    frmKumite& console = windows.console;
    if (!windows.waitUntilShown())
        std::fprintf(stderr, "key_latency: the windows were never exposed; figures leave out their paints\n");

    Button* start = console.cmdIniciar;
    // Into the widget that has the keyboard focus, else the active window, as Qt routes a key: through the
    // shortcut map first. (The QWindow overload would also run the event loop after each event.)
    const auto keyIntoTheFocusWindow = [] {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(target, Qt::Key_F12);
    };
    const Row rows[] = {
        {"baseline: cmdIniciar_Click() called directly", &console, [&console] { console.cmdIniciar_Click(); }},
        {"mouse click on cmdIniciar", &console,
         [start] { QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center()); }},
        {"F12, the console active", &console, keyIntoTheFocusWindow},
        {"F12, the display active", &windows.display(), keyIntoTheFocusWindow},
    };

    std::printf("key_latency: %d timed presses per row after %d warm-up presses; platform %s; "
                "console and display shown\n\n",
                presses, kWarmUpPresses, qPrintable(QGuiApplication::platformName()));
    std::printf("%-46s %12s %12s %12s %10s\n", "start/stop by", "median (ms)", "p99 (ms)", "max (ms)", "toggles");
    for (const Row& row : rows) {
        row.active->activateWindow();
        if (!QTest::qWaitForWindowActive(row.active))
            std::fprintf(stderr, "key_latency: %s never took the keyboard focus\n", row.name);
        // The clock never runs down during the run: each press toggles start and stop.
        const auto keepTheClockFull = [&console](int) { console.lblTiempo->setCaption(QStringLiteral("01:00")); };
        int toggles = 0;
        QString before = start->caption();
        const Stats stats = timeEachCall(presses, kWarmUpPresses, keepTheClockFull, [&] {
            row.press();
            toggles += start->caption() != before;
            before = start->caption();
        });
        // A row whose presses did not reach the handler would time nothing: the count shows they did.
        std::printf("%-46s %12.4f %12.4f %12.4f %10d\n", row.name, stats.median, stats.p99, stats.max, toggles);
        std::fflush(stdout);
    }
    console.Timer1->setEnabled(false);
    return 0;
}
