// A monotonic clock that can wake its owner at a given time: what a Timer measures its running time against.
#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

class TimeSource {
public:
    using Nanoseconds = std::chrono::nanoseconds;

    virtual ~TimeSource() = default;

    // Time since a fixed origin of the source's own; it never goes back.
    virtual Nanoseconds now() const = 0;
    // Runs `due` once, at `when` or as close to it as the source can; replaces a wake-up still pending.
    virtual void wakeAt(Nanoseconds when, std::function<void()> due) = 0;
    virtual void cancelWake() = 0;
};

// The machine's monotonic clock, woken through the event loop by a precise Qt timer.
//
// Qt's timers count whole milliseconds from the moment they are armed, so a wake-up is armed for the nearest
// whole millisecond and comes within half a millisecond of `when` (before it or after it) plus the event
// loop's own lateness. The caller keeps its deadlines on its own schedule, so that rounding never adds up.
class SteadyTimeSource : public TimeSource {
public:
    SteadyTimeSource();

    Nanoseconds now() const override;
    void wakeAt(Nanoseconds when, std::function<void()> due) override;
    void cancelWake() override;

private:
    void wake();

    QTimer wake_;
    std::function<void()> due_;
};
