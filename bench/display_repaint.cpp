// display_repaint: how long the audience window takes to repaint after a score change (the 300 pt digits).
//
// Usage: xvfb-run -a build/bench/display_repaint [--repaints N]     (default 1000 per row)
//
// Rows, each timed alone with the steady clock:
//   - the display's score label: a caption write and a synchronous repaint of the label, flushed to the
//   window;
//   - a point on the console: the handler, then the event loop until the display has painted its score
//     (mirror, colour rule, indicator and score repainted, the way an operator's click reaches the screen);
//   - baseline: a plain QLabel of the same size, font and colours, text set and repainted the same way.
// Scores cycle through one and two digits (a two-digit score is drawn smaller, to fit its label).
// Prints figures only; it asserts nothing.
#include "controls/label.h"
#include "paint_watch.h"
#include "scoreboard/number_text.h"
#include "timed_calls.h"

#include <QElapsedTimer>
#include <QLabel>
#include <cstdio>

namespace {

constexpr int kDefaultRepaints = 1000;
constexpr int kWarmUp = 20;
constexpr int kHighestScore = 12;
constexpr int kPaintWaitMs = 1000;

QString scoreText(int i)
{
    return writeNumber(i % (kHighestScore + 1));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int repaints = countOption("--repaints", kDefaultRepaints);
    ShownWindows windows;
    frmKumite& console = windows.console;
    frmPantalla& display = windows.display();
    Label& score = *display.lblAca;

    QLabel plain;
    plain.setGeometry(score.geometry());
    plain.setFont(score.font());
    plain.setPalette(score.palette());
    plain.setAutoFillBackground(true);
    plain.setAlignment(score.alignment());
    plain.show();
    if (!windows.waitUntilShown() || !QTest::qWaitForWindowExposed(&plain)) {
        std::fprintf(stderr, "display_repaint: the windows were never exposed (run it under Xvfb)\n");
        return 1;
    }

    std::printf("display_repaint: %d repaints per row after %d warm-up; platform %s; display %dx%d, score "
                "label %dx%d\n\n",
                repaints, kWarmUp, qPrintable(QGuiApplication::platformName()), display.width(), display.height(),
                score.width(), score.height());
    std::printf("%-58s %12s %12s %12s\n", "repaint", "median (ms)", "p99 (ms)", "max (ms)");
    const auto row = [](const char* name, const Stats& s) {
        std::printf("%-58s %12.3f %12.3f %12.3f\n", name, s.median, s.p99, s.max);
        std::fflush(stdout);
    };

    row("baseline: plain QLabel, setText + repaint()", timeEachCall(
                                                           repaints, kWarmUp, [](int) {},
                                                           [&plain, i = 0]() mutable {
                                                               plain.setText(scoreText(i++));
                                                               plain.repaint();
                                                           }));
    row("display score label: caption write + repaint()", timeEachCall(
                                                              repaints, kWarmUp, [](int) {},
                                                              [&score, i = 0]() mutable {
                                                                  score.setCaption(scoreText(i++));
                                                                  score.repaint();
                                                              }));

    PaintWatch watch(&score);
    bool timedOut = false;
    row("a point on the console until the display has painted",
        timeEachCall(
            repaints, kWarmUp,
            [&console, &watch](int) {
                readyAnotherAkaPoint(console, kHighestScore);
                QCoreApplication::processEvents();
                watch.painted = false;
            },
            [&console, &watch, &timedOut] {
                console.cmdAcaYuko_Click();
                QElapsedTimer waited;
                waited.start();
                while (!watch.painted && waited.elapsed() < kPaintWaitMs)
                    QCoreApplication::processEvents(QEventLoop::AllEvents);
                timedOut = timedOut || !watch.painted;
            }));
    if (timedOut)
        std::printf("note: the display did not paint within %d ms at least once\n", kPaintWaitMs);
    return 0;
}
