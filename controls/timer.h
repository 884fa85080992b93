// A form timer: a precise periodic tick that is either enabled or not.
#pragma once

#include <QTimer>

class Timer : public QTimer {
    Q_OBJECT
public:
    Timer(int intervalMs, QObject* parent = nullptr);

    bool enabled() const { return isActive(); }
    // Enabling a running timer leaves its phase alone, so the clock keeps its exact one-second beat.
    void setEnabled(bool on);
};
