// handler_cost: what the heaviest console handlers cost per call, with the audience window created and shown,
// so every caption write also goes through the mirror into it.
//
// Usage: xvfb-run -a build/bench/handler_cost [--calls N]     (N timed calls per operation, default 2000)
//
// Each call is timed alone (steady clock) after an untimed set-up that brings the bout to where the handler
// does its most work; pending events (the repaints the call asked for) run between calls, outside the timing.
// The baseline row is one caption write on a plain shown QLabel, measured in the same run: the machine's
// floor. Prints figures only; it asserts nothing.
#include "controls/label.h"
#include "timed_calls.h"

#include <QLabel>
#include <cstdio>

namespace {

constexpr int kDefaultCalls = 2000;
constexpr int kWarmUpCalls = 50;

struct Operation {
    const char* name;
    std::function<void(int call)> setUp; // untimed
    std::function<void()> call;          // timed
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int calls = countOption("--calls", kDefaultCalls);
    ShownWindows windows;
    frmKumite& console = windows.console;
    QLabel plain(QStringLiteral("0"));
    plain.show();
    if (!windows.waitUntilShown() || !QTest::qWaitForWindowExposed(&plain))
        std::fprintf(stderr, "handler_cost: the windows were never exposed; figures leave out their paints\n");

    const auto reset = [&console](int) { console.Command1_Click(); };
    const Operation operations[] = {
        {"baseline: QLabel::setText on a shown label", [](int) {},
         [&plain] { plain.setText(plain.text() == "0" ? "1" : "0"); }},
        {"point that ends the bout (lead 7 -> 10)",
         [&console](int) {
             console.Command1_Click();
             console.cmdAcaIppon_Click();
             console.cmdAcaIppon_Click();
             console.cmdAcaYuko_Click();
         },
         [&console] { console.cmdAcaIppon_Click(); }},
        {"Hansoku (opponent declared winner)", reset, [&console] { console.cmdHansokuC1Aka_Click(); }},
        {"console reset (NUEVO ENCUENTRO)",
         [&console](int) {
             console.cmdAoWazaAri_Click();
             console.cmdSenshuao_Click();
             console.cmdKeikokuC2Aka_Click();
         },
         [&console] { console.Command1_Click(); }},
        {"one tick (a 2:00 bout, every tick of it)",
         [&console](int call) {
             if (call % 120 == 0 || call == -kWarmUpCalls)
                 console.lblTiempo->setCaption(QStringLiteral("02:00"));
         },
         [&console] { console.Timer1_Timer(); }},
    };

    std::printf("handler_cost: %d timed calls per operation after %d warm-up calls; platform %s; "
                "console and display shown\n\n",
                calls, kWarmUpCalls, qPrintable(QGuiApplication::platformName()));
    std::printf("%-46s %12s %12s %12s\n", "operation", "median (ms)", "p99 (ms)", "max (ms)");
    for (const Operation& operation : operations) {
        const Stats stats = timeEachCall(calls, kWarmUpCalls, operation.setUp, operation.call);
        std::printf("%-46s %12.4f %12.4f %12.4f\n", operation.name, stats.median, stats.p99, stats.max);
        std::fflush(stdout);
    }
    return 0;
}
