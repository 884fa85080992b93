/*
 * Implements the steady clock: wakeAt arms a single-shot precise QTimer for the rounded gap to the
 * deadline, and its timeout hands the stored callback to wake().
 */
#include "time_source.h"

#include <algorithm>
#include <utility>

SteadyTimeSource::SteadyTimeSource()
{
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, [this] { wake(); });
}

TimeSource::Nanoseconds SteadyTimeSource::now() const
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

void SteadyTimeSource::wakeAt(Nanoseconds when, std::function<void()> due)
{
    using namespace std::chrono;
    // A deadline already past gives a zero gap, so the wake-up comes on the next event-loop pass.
    // A deadline 1.6 ms ahead arms a 2 ms timer.
    const milliseconds gap = round<milliseconds>(std::max(when - now(), Nanoseconds::zero()));
    due_ = std::move(due);
    wake_.start(gap);
}

void SteadyTimeSource::cancelWake()
{
    wake_.stop();
    due_ = nullptr;
}

void SteadyTimeSource::wake()
{
    // Taken out first: the call usually arms the next wake-up, which replaces due_.
    const std::function<void()> due = std::exchange(due_, nullptr);
    if (due)
        due();
}
