// A time source that moves only when a test advances it, running every wake-up that falls due on the way.
#pragma once

#include "controls/time_source.h"

#include <algorithm>
#include <optional>

class FakeTimeSource : public TimeSource {
public:
    Nanoseconds now() const override { return now_; }
    void wakeAt(Nanoseconds when, std::function<void()> due) override { pending_ = Wake{when, std::move(due)}; }
    void cancelWake() override { pending_.reset(); }

    // Moves the time on by `by`, stopping at each due wake-up to run it at its own time, in order.
    void advance(std::chrono::milliseconds by)
    {
        const Nanoseconds until = now_ + by;
        while (pending_ && pending_->when <= until) {
            now_ = std::max(now_, pending_->when);
            const std::function<void()> due = std::move(pending_->due);
            pending_.reset();
            due();
        }
        now_ = until;
    }
    // Moves the time on without running anything: the event loop was held up.
    void holdUp(std::chrono::milliseconds by) { now_ += by; }

private:
    struct Wake {
        Nanoseconds when;
        std::function<void()> due;
    };
    Nanoseconds now_{};
    std::optional<Wake> pending_;
};
