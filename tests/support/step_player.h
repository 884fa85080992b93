// Plays a list of steps through the event loop, one after the other: a step may open a modal box, whose own event
// loop then plays the steps after it, so a later step can close the box as the operator would, with a key.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class StepPlayer : public QObject {
  public:
    // A step starts once the one before it is done, and must be done within the patience: `start` sets it going
    // (without waiting for anything), `done` is asked again and again until it holds.
    void add(const QString& name, std::function<void()> start, std::function<bool()> done);
    // Plays the steps; empty when every one was done, else which one was not, and why. A modal box still open at
    // the end (or when a step fails) is closed, so that the box's loop returns and the test goes on.
    QString play(int patienceMs);
    // Set by a step's start or done where it sees something wrong; the play stops there.
    void fail(const QString& why);

  private:
    struct Step {
        QString name;
        std::function<void()> start;
        std::function<bool()> done;
    };
    void advance();

    QList<Step> steps_;
    qsizetype current_ = 0;
    bool started_ = false;
    qint64 deadline_ = 0;
    int patienceMs_ = 0;
    QString failure_;
    bool finished_ = false;
};
