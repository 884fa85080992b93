// handler_cost: what the heaviest console handlers cost per call, with the audience window created and shown,
// so every caption write also goes through the mirror into it.
//
// Usage: xvfb-run -a build/bench/handler_cost [--calls N]     (N timed calls per operation, default 2000)
//
// Each call is timed alone (steady clock) after an untimed set-up that brings the bout to where the handler
// does its most work; pending events (the repaints the call asked for) run between calls, outside the timing.
// The baseline row is one caption write on a plain shown QLabel, measured in the same run: the machine's floor.
// Prints figures only; it asserts nothing.
#include "app/application_setup.h"
#include "console/frm_kumite.h"
#include "controls/application_end.h"
#include "controls/label.h"
#include "controls/message_box.h"
#include "controls/text_box.h"
#include "display/frm_pantalla.h"
#include "stats.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

constexpr int kDefaultCalls = 2000;
constexpr int kWarmUpCalls = 50;

struct Operation {
    const char* name;
    std::function<void(int call)> setUp; // untimed
    std::function<void()> call;          // timed
};

Stats measure(const Operation& operation, int calls)
{
    std::vector<double> millis;
    millis.reserve(std::size_t(calls));
    for (int i = -kWarmUpCalls; i < calls; ++i) {
        operation.setUp(i);
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        operation.call();
        const auto end = std::chrono::steady_clock::now();
        if (i >= 0)
            millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    QCoreApplication::processEvents();
    return Stats::of(std::move(millis));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    setApplicationEndHandler([] {});
    int calls = kDefaultCalls;
    const QStringList args = QCoreApplication::arguments();
    if (const qsizetype at = args.indexOf("--calls"); at > 0 && at + 1 < args.size())
        calls = std::max(1, args[at + 1].toInt());

    RecordingMessageBox messages;
    frmKumite console(messages);
    console.show();
    console.cmdPantalla_Click();
    QLabel plain(QStringLiteral("0"));
    plain.show();
    if (!QTest::qWaitForWindowExposed(&console) || !QTest::qWaitForWindowExposed(console.display()))
        std::fprintf(stderr, "handler_cost: the windows were never exposed; figures leave out their paints\n");
    QTest::qWait(200);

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
        const Stats stats = measure(operation, calls);
        std::printf("%-46s %12.4f %12.4f %12.4f\n", operation.name, stats.median, stats.p99, stats.max);
        std::fflush(stdout);
    }
    return 0;
}
