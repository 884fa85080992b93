// undo_cost: what Ctrl+Z and Ctrl+Y cost on the heaviest actions (the reset, a disqualification), what the record
// adds to a click, how soon the display shows an undone reset, and the memory 10,000 undoable clicks take.
//
// Usage: xvfb-run -a build/bench/undo_cost [--calls N] [--actions N]   (default 2000 timed calls, 10,000 actions)
//
// The console and the display are shown. Each call is timed alone (steady clock) after an untimed set-up; the
// repaints a call asks for run between calls, outside the timing, except in the "until painted" rows, which
// run the event loop until the display's score has painted. Baselines from the same run: a caption write on a
// plain QLabel, each handler called directly (a direct call keeps no record), and a point on the console until
// the display has painted. Memory: heap in use (mallinfo2) and resident size, after the same clicks on two
// fresh consoles, once by direct handler calls (no records), once through the buttons (a record each).
// Prints figures only; it asserts nothing.
#include "console/undo_history.h"
#include "controls/button.h"
#include "controls/frame.h"
#include "paint_watch.h"
#include "timed_calls.h"
#include "tests/support/resident_memory.h"

#include <QElapsedTimer>
#include <QLabel>
#include <cstdio>
#include <malloc.h>
#include <memory>

namespace {

constexpr int kDefaultCalls = 2000;
constexpr int kDefaultActions = 10'000;
constexpr int kWarmUpCalls = 50;
constexpr int kPaintWaitMs = 1000;

// A bout of nine undoable clicks and its reset: points both ways, senshu, penalties, a cancel; no lead of 8.
struct Click {
    const char* button;
    void (frmKumite::*handler)();
};
const Click kBout[] = {
    {"cmdAcaYuko", &frmKumite::cmdAcaYuko_Click},     {"cmdAoWazaAri", &frmKumite::cmdAoWazaAri_Click},
    {"cmdSenshuaca", &frmKumite::cmdSenshuaca_Click}, {"cmdChukokuC1Ao", &frmKumite::cmdChukokuC1Ao_Click},
    {"cmdAcaIppon", &frmKumite::cmdAcaIppon_Click},   {"cmdAoYuko", &frmKumite::cmdAoYuko_Click},
    {"cmdAnularAo", &frmKumite::cmdAnularAo_Click},   {"cmdKeikokuC1Aka", &frmKumite::cmdKeikokuC1Aka_Click},
    {"cmdAoIppon", &frmKumite::cmdAoIppon_Click},     {"Command1", &frmKumite::Command1_Click},
};
const Click kLongBout[] = {{"cmdAcaYuko", &frmKumite::cmdAcaYuko_Click}, {"cmdAoYuko", &frmKumite::cmdAoYuko_Click}};

Button* button(frmKumite& console, const char* name)
{
    return console.findChild<Button*>(QString::fromLatin1(name));
}

// The bout open for clicks, as a pause leaves it.
void openBout(frmKumite& console)
{
    console.fraAca->setEnabled(true);
    console.fraAo->setEnabled(true);
    console.cmdIniciar->setEnabled(true);
}

void midBout(frmKumite& console)
{
    console.Command1_Click();
    openBout(console);
    for (int i = 0; i < 9; ++i)
        button(console, kBout[i].button)->click();
}

struct Memory {
    long heapBytes;   // in use
    long residentKiB; // as the system counts it, before the allocator gives back what it kept after freeing
    long trimmedKiB;  // once it has
};

Memory memoryNow()
{
    const long resident = residentKiB();
    malloc_trim(0);
    return {long(mallinfo2().uordblks), resident, residentKiB()};
}

// Growth in memory over `actions` clicks on a fresh console, through the buttons or by direct calls.
Memory growthOver(int actions, bool throughButtons, bool oneLongBout)
{
    RecordingMessageBox messages;
    auto console = std::make_unique<frmKumite>(messages);
    console->show();
    console->cmdPantalla_Click();
    QCoreApplication::processEvents();
    openBout(*console);
    const Memory before = memoryNow();
    for (int i = 0; i < actions; ++i) {
        const Click& click = oneLongBout ? kLongBout[i % 2] : kBout[i % std::size(kBout)];
        if (throughButtons)
            button(*console, click.button)->click();
        else
            (console.get()->*click.handler)();
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    const Memory after = memoryNow();
    if (throughButtons && console->undoHistory().undoSteps() != std::size_t(actions))
        std::printf("note: %zu records for %d clicks\n", console->undoHistory().undoSteps(), actions);
    return {after.heapBytes - before.heapBytes, after.residentKiB - before.residentKiB,
            after.trimmedKiB - before.trimmedKiB};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int calls = countOption("--calls", kDefaultCalls);
    const int actions = countOption("--actions", kDefaultActions);
    ShownWindows windows;
    frmKumite& console = windows.console;
    UndoHistory& history = console.undoHistory();
    QLabel plain(QStringLiteral("0"));
    plain.show();
    if (!windows.waitUntilShown() || !QTest::qWaitForWindowExposed(&plain))
        std::fprintf(stderr, "undo_cost: the windows were never exposed; figures leave out their paints\n");

    std::printf("undo_cost: %d timed calls per row after %d warm-up calls; platform %s; console and display "
                "shown\n\n",
                calls, kWarmUpCalls, qPrintable(QGuiApplication::platformName()));
    std::printf("%-58s %12s %12s %12s\n", "operation", "median (ms)", "p99 (ms)", "max (ms)");
    const auto row = [calls](const char* name, const std::function<void(int)>& setUp,
                             const std::function<void()>& call) {
        const Stats s = timeEachCall(calls, kWarmUpCalls, setUp, call);
        std::printf("%-58s %12.4f %12.4f %12.4f\n", name, s.median, s.p99, s.max);
        std::fflush(stdout);
    };
    const auto noSetUp = [](int) {};
    const auto disqualifiable = [&console](int) {
        console.Command1_Click();
        openBout(console);
    };

    row("baseline: QLabel::setText on a shown label", noSetUp,
        [&plain] { plain.setText(plain.text() == "0" ? "1" : "0"); });
    row(
        "reset handler called directly (no record)", [&console](int) { midBout(console); },
        [&console] { console.Command1_Click(); });
    row(
        "reset clicked, with its record", [&console](int) { midBout(console); },
        [&console] { console.Command1->click(); });
    row(
        "undo of the reset", [&console](int) { midBout(console), console.Command1->click(); },
        [&history] { history.undo(); });
    row(
        "redo of the reset", [&console, &history](int) { midBout(console), console.Command1->click(), history.undo(); },
        [&history] { history.redo(); });
    row("Hansoku handler called directly (no record)", disqualifiable, [&console] { console.cmdHansokuC1Aka_Click(); });
    row("Hansoku clicked, with its record", disqualifiable, [&console] { console.cmdHansokuC1Aka->click(); });
    row(
        "undo of the Hansoku", [&](int call) { disqualifiable(call), console.cmdHansokuC1Aka->click(); },
        [&history] { history.undo(); });
    row(
        "redo of the Hansoku",
        [&](int call) { disqualifiable(call), console.cmdHansokuC1Aka->click(), history.undo(); },
        [&history] { history.redo(); });

    PaintWatch watch(windows.display().lblAca);
    bool timedOut = false;
    const auto untilPainted = [&watch, &timedOut](const std::function<void()>& call) {
        return [&watch, &timedOut, call] {
            call();
            QElapsedTimer waited;
            waited.start();
            while (!watch.painted && waited.elapsed() < kPaintWaitMs)
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            timedOut = timedOut || !watch.painted;
        };
    };
    row(
        "baseline: a point on the console until the display painted",
        [&console, &watch](int) {
            readyAnotherAkaPoint(console, 12);
            openBout(console);
            QCoreApplication::processEvents();
            watch.painted = false;
        },
        untilPainted([&console] { console.cmdAcaYuko->click(); }));
    row(
        "the reset clicked until the display painted",
        [&console, &watch](int) {
            midBout(console);
            QCoreApplication::processEvents();
            watch.painted = false;
        },
        untilPainted([&console] { console.Command1->click(); }));
    row(
        "undo of the reset until the display painted",
        [&console, &watch](int) {
            midBout(console);
            console.Command1->click();
            QCoreApplication::processEvents();
            watch.painted = false;
        },
        untilPainted([&history] { history.undo(); }));
    if (timedOut)
        std::printf("note: the display did not paint within %d ms at least once\n", kPaintWaitMs);

    std::printf("\nmemory over %d undoable clicks (heap in use; resident), each run on a fresh console:\n", actions);
    for (const bool oneLongBout : {false, true}) {
        const Memory direct = growthOver(actions, false, oneLongBout);
        const Memory clicked = growthOver(actions, true, oneLongBout);
        std::printf("  %s\n    direct calls: heap %8.1f KiB, resident %6ld KiB (%6ld KiB trimmed)\n"
                    "    clicks:       heap %8.1f KiB, resident %6ld KiB (%6ld KiB trimmed)\n"
                    "    the records:  heap %8.1f KiB, %5.0f bytes a step\n",
                    oneLongBout ? "one bout of Yuko after Yuko, the logs growing to 35,000 letters"
                                : "bouts of 9 clicks and a reset",
                    direct.heapBytes / 1024.0, direct.residentKiB, direct.trimmedKiB, clicked.heapBytes / 1024.0,
                    clicked.residentKiB, clicked.trimmedKiB, (clicked.heapBytes - direct.heapBytes) / 1024.0,
                    double(clicked.heapBytes - direct.heapBytes) / actions);
        std::fflush(stdout);
    }
    return 0;
}
