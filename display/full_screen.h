// Full screen for one top-level window on one monitor: in and out (back to its previous place and size),
// out of the way when its monitor goes away, and back to full screen when a monitor returns there.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <optional>

class QScreen;
class QWidget;

class FullScreen : public QObject {
    Q_OBJECT
public:
    // Follows the monitors of the application for the window's lifetime.
    explicit FullScreen(QWidget& window);

    bool isActive() const;
    // Full screen on that monitor, showing the window first if it is hidden. Already full screen there: nothing.
    void enter(QScreen* monitor);
    // Back to the place and size the window had before full screen, on the monitor it is on now.
    void leave();
    // In or out, on the monitor the window is on.
    void toggle();

    // Where another window (the console) sends this one full screen: the monitor this window is on when that
    // is not the other's, else the first monitor that is not the other's, else the other's own.
    QScreen* monitorBeside(const QWidget& other) const;

private:
    void rememberPlace();
    void goFullScreenOn(QScreen* monitor);
    QRect normalPlaceOn(const QScreen& monitor) const;
    QMargins frameMargins() const;
    void monitorRemoved(QScreen* monitor);
    void monitorAdded(QScreen* monitor);
    void moveOffLostMonitor(const QRect& lost, bool wasFullScreen);

    QWidget& window_;
    // The monitor the window went full screen on.
    QPointer<QScreen> monitor_;
    // The place before full screen: the window's offset from its monitor's top-left corner, its size and
    // whether it was maximised. Kept relative, so leaving full screen never moves the window to another monitor.
    QPoint offset_;
    QSize size_;
    bool maximised_ = false;
    bool remembered_ = false;
    // The window frame the window manager draws, learnt while the window is shown as a normal window.
    QMargins frame_;
    // Where the monitor was that went away while the window was full screen on it.
    std::optional<QRect> lostMonitor_;
};
