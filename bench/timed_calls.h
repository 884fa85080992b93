// What the handler and repaint benchmarks share: their command-line count, the console and display shown as
// in a bout, and timing one call at a time.
#pragma once

#include "app/application_setup.h"
#include "console/frm_kumite.h"
#include "controls/application_end.h"
#include "controls/message_box.h"
#include "display/frm_pantalla.h"
#include "controls/label.h"
#include "scoreboard/number_text.h"
#include "stats.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>

// The value after the option (say --calls 500), or the fallback.
inline int countOption(const char* option, int fallback)
{
    const QStringList args = QCoreApplication::arguments();
    const qsizetype at = args.indexOf(QString::fromLatin1(option));
    return at > 0 && at + 1 < args.size() ? std::max(1, args[at + 1].toInt()) : fallback;
}

// The console and the display, both shown, as an operator has them during a bout. Messages are recorded,
// and a handler that ends the application ends nothing here.
struct ShownWindows {
    RecordingMessageBox messages;
    frmKumite console{messages};

    ShownWindows()
    {
        setUpApplication();
        setApplicationEndHandler([] {});
        console.show();
        console.cmdPantalla_Click();
    }
    frmPantalla& display() { return *console.display(); }
    // Waits until both are on the screen and their first paints are done; false if they never were.
    bool waitUntilShown()
    {
        const bool shown = QTest::qWaitForWindowExposed(&console) && QTest::qWaitForWindowExposed(&display());
        QTest::qWait(200);
        return shown;
    }
};

// Before another point for Aka: back to 0-0 once Aka has `highest`, and a point for Ao whenever Aka leads by 7,
// so that the bout never ends on a lead of 8 while Aka's score climbs into two digits.
inline void readyAnotherAkaPoint(frmKumite& console, double highest)
{
    const double aka = readNumber(console.aka().score->caption());
    if (aka >= highest)
        console.Command1_Click();
    else if (aka - readNumber(console.ao().score->caption()) >= 7)
        console.cmdAoIppon_Click();
}

// Times each of `calls` calls alone, after warm-up calls that are not counted. The set-up before each call
// and the events it leaves (repaints) run outside the timing.
inline Stats timeEachCall(int calls, int warmUpCalls, const std::function<void(int call)>& setUp,
                          const std::function<void()>& call)
{
    std::vector<double> millis;
    millis.reserve(std::size_t(calls));
    for (int i = -warmUpCalls; i < calls; ++i) {
        setUp(i);
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        call();
        const auto end = std::chrono::steady_clock::now();
        if (i >= 0)
            millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    QCoreApplication::processEvents();
    return Stats::of(std::move(millis));
}
