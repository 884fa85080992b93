// A form timer: a precise periodic tick that is either enabled or not, whose interval counts running time only.
#pragma once

#include "time_source.h"

#include <QObject>

#include <chrono>
#include <memory>

// While enabled the timer ticks on an exact beat: each tick is due one interval after the one before, on a
// schedule of its own, so a late tick does not push the later ones back. Disabling it pauses the interval in
// progress and enabling it again resumes it: paused 600 ms into a one-second interval, the next tick comes
// 400 ms after the resume, and the beat goes on from there. restartInterval() gives up what was left.
//
// A tick that could not come in time (the event loop was held up past several deadlines) is not dropped: the
// missed ticks follow one by one as soon as the event loop runs, so the ticks always count the running time.
class Timer : public QObject {
    Q_OBJECT
  public:
    using Nanoseconds = TimeSource::Nanoseconds;

    explicit Timer(int intervalMs, QObject* parent = nullptr);
    ~Timer() override;

    int interval() const { return int(std::chrono::duration_cast<std::chrono::milliseconds>(interval_).count()); }
    // The ticks are woken by a Qt::PreciseTimer.
    Qt::TimerType timerType() const { return Qt::PreciseTimer; }

    bool enabled() const { return running_; }
    // Enabling a running timer or disabling a stopped one changes nothing, the interval in progress included.
    void setEnabled(bool on);
    // As QTimer::start: runs, with a full interval before the next tick.
    void start();
    // The interval in progress starts again from its beginning: the next tick comes a full interval after
    // now when the timer runs, or after it is enabled again when it is stopped.
    void restartInterval();
    // What is left of the interval in progress, in whole milliseconds rounded up; it runs down only while
    // the timer is enabled.
    int remainingTime() const;
    // The same, exactly: at most an interval, and nothing or less when a tick is due but has not come yet.
    Nanoseconds remainingInterval() const;
    // Sets what is left of the interval in progress (at most an interval), running or stopped.
    void setRemainingInterval(Nanoseconds left);
    // How long the timer has been enabled in all, on its clock: the fight time the clock has run.
    Nanoseconds runningTime() const;

    // The clock the running time is measured on; the timer's own steady clock unless a test gives another.
    void setTimeSource(std::unique_ptr<TimeSource> source);

  signals:
    void timeout();

  private:
    void wakeForNextTick();
    void tick();

    Nanoseconds interval_;
    std::unique_ptr<TimeSource> clock_;
    bool running_ = false;
    Nanoseconds nextTick_{};  // when the next tick is due, on clock_, while running
    Nanoseconds remaining_{}; // what is left of the interval, while stopped
    Nanoseconds ranBefore_{}; // running time up to the last time the timer was disabled
    Nanoseconds enabledAt_{}; // when it was last enabled, while running
};
