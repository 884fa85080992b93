#include "timer.h"

Timer::Timer(int intervalMs, QObject* parent) : QTimer(parent)
{
    setTimerType(Qt::PreciseTimer);
    setInterval(intervalMs);
}

void Timer::setEnabled(bool on)
{
    if (on == isActive())
        return;
    if (on)
        start();
    else
        stop();
}
