#include "step_player.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int kPollMs = 10;

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Closes every modal box that is open, innermost first, so that each one's event loop returns.
void closeModalBoxes()
{
    while (QWidget* box = QApplication::activeModalWidget()) {
        box->close();
        QCoreApplication::processEvents();
        if (QApplication::activeModalWidget() == box)
            break; // it would not close; the test has failed already
    }
}
} // namespace

void StepPlayer::add(const QString& name, std::function<void()> start, std::function<bool()> done)
{
    steps_.append({name, std::move(start), std::move(done)});
}

void StepPlayer::fail(const QString& why)
{
    if (failure_.isEmpty())
        failure_ = QStringLiteral("step %1 (%2): %3").arg(current_ + 1).arg(steps_.value(current_).name, why);
}

QString StepPlayer::play(int patienceMs)
{
    patienceMs_ = patienceMs;
    current_ = 0;
    started_ = false;
    failure_.clear();
    finished_ = false;
    // A timer, not a loop here: its events are delivered in whatever event loop runs, a modal box's too.
    QTimer poll;
    poll.setInterval(kPollMs);
    connect(&poll, &QTimer::timeout, this, &StepPlayer::advance);
    poll.start();
    const int longest = patienceMs * int(steps_.size() + 1);
    if (!QTest::qWaitFor([this] { return finished_; }, longest) && failure_.isEmpty())
        failure_ = QStringLiteral("the steps did not end in time");
    poll.stop();
    closeModalBoxes();
    return failure_;
}

void StepPlayer::advance()
{
    if (finished_)
        return;
    while (current_ < steps_.size() && failure_.isEmpty()) {
        Step& step = steps_[current_];
        if (!started_) {
            started_ = true;
            deadline_ = now() + patienceMs_;
            step.start();
        }
        if (!failure_.isEmpty())
            break;
        if (!step.done()) {
            if (now() > deadline_)
                fail(QStringLiteral("not done within %1 ms").arg(patienceMs_));
            return;
        }
        ++current_;
        started_ = false;
    }
    finished_ = true;
    if (!failure_.isEmpty() || QApplication::activeModalWidget()) {
        if (failure_.isEmpty())
            failure_ = QStringLiteral("a box was left open: %1").arg(QApplication::activeModalWidget()->windowTitle());
        closeModalBoxes(); // its loop returns, and with it the play
    }
}
