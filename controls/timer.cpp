#include "timer.h"

#include <algorithm>
#include <chrono>

Timer::Timer(int intervalMs, QObject* parent)
    : QObject(parent), interval_(std::chrono::milliseconds(intervalMs)), clock_(std::make_unique<SteadyTimeSource>()),
      remaining_(interval_)
{}

Timer::~Timer() = default;

void Timer::setEnabled(bool on)
{
    if (on == running_)
        return;
    running_ = on;
    if (on) {
        enabledAt_ = clock_->now();
        nextTick_ = enabledAt_ + remaining_;
        wakeForNextTick();
    } else {
        clock_->cancelWake();
        ranBefore_ += clock_->now() - enabledAt_;
        // Negative when a tick was due but had not come yet: it comes at once on the resume. Never more than
        // an interval, though the last tick may have been woken a little before its time.
        remaining_ = std::min(nextTick_ - clock_->now(), interval_);
    }
}

void Timer::start()
{
    restartInterval();
    setEnabled(true);
}

void Timer::restartInterval()
{
    setRemainingInterval(interval_);
}

Timer::Nanoseconds Timer::remainingInterval() const
{
    return running_ ? std::min(nextTick_ - clock_->now(), interval_) : remaining_;
}

void Timer::setRemainingInterval(Nanoseconds left)
{
    ++intervalsSet_;
    left = std::min(left, interval_);
    if (!running_) {
        remaining_ = left;
        return;
    }
    nextTick_ = clock_->now() + left;
    wakeForNextTick();
}

Timer::Nanoseconds Timer::runningTime() const
{
    return ranBefore_ + (running_ ? clock_->now() - enabledAt_ : Nanoseconds::zero());
}

int Timer::remainingTime() const
{
    const Nanoseconds left = remainingInterval();
    if (left <= Nanoseconds::zero())
        return 0;
    return int(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

void Timer::setTimeSource(std::unique_ptr<TimeSource> source)
{
    const bool wasRunning = running_;
    setEnabled(false);
    clock_ = std::move(source);
    setEnabled(wasRunning);
}

void Timer::wakeForNextTick()
{
    clock_->wakeAt(nextTick_, [this] { tick(); });
}

void Timer::tick()
{
    // The next deadline is set before the tick goes out, so a handler that stops or restarts the timer
    // works on a consistent timer.
    nextTick_ += interval_;
    wakeForNextTick();
    emit timeout();
}
