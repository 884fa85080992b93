// The start-up benchmark's probe (bench/startup): once every watched window has painted and is exposed on
// the screen, it writes "painted" to the standard output and quits the application.
//
// Header-only, on Qt alone, so that the minimal Qt program the benchmark compares against uses the very same
// probe. Create it before the windows are shown: a splash window paints inside show().
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

class StartupProbe : public QObject {
  public:
    explicit StartupProbe(QList<QWidget*> windows, QObject* parent = nullptr) : QObject(parent), windows_(windows)
    {
        // A window may not paint itself where its children cover it, so every widget in it is watched.
        for (QWidget* window : windows) {
            unpainted_ << window;
            window->installEventFilter(this);
            for (QWidget* child : window->findChildren<QWidget*>())
                child->installEventFilter(this);
        }
        // Painting may come before the window is mapped; the report waits for both.
        poll_.setTimerType(Qt::PreciseTimer);
        poll_.setInterval(1);
        connect(&poll_, &QTimer::timeout, this, &StartupProbe::reportWhenExposed);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && unpainted_.removeAll(static_cast<QWidget*>(watched)->window()) > 0 &&
            unpainted_.isEmpty())
            poll_.start();
        return false;
    }

  private:
    void reportWhenExposed()
    {
        for (QWidget* window : windows_)
            if (!window->windowHandle() || !window->windowHandle()->isExposed())
                return;
        poll_.stop();
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QList<QWidget*> windows_;
    QList<QWidget*> unpainted_;
    QTimer poll_;
};
