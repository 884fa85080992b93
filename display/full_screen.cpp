#include "full_screen.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The monitor under the middle of the window. Qt's own screen of a window follows a move only a little later.
QScreen* monitorOf(const QWidget& window)
{
    if (window.isVisible())
        if (QScreen* under = QGuiApplication::screenAt(window.geometry().center()))
            return under;
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The frame the window manager draws around the window now. QWidget::frameGeometry() can lag behind a change
// of the frame (openbox drops it for full screen after it has moved the window); the window handle asks again.
QMargins frameMarginsOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// The rectangle moved, and shrunk where it is larger, so that it lies whole inside the area.
QRect keptInside(QRect rect, const QRect& area)
{
    rect.setWidth(std::min(rect.width(), area.width()));
    rect.setHeight(std::min(rect.height(), area.height()));
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() + 1 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() + 1 - rect.height()));
    return rect;
}

int distance(const QRect& a, const QRect& b)
{
    return (a.center() - b.center()).manhattanLength();
}

} // namespace

FullScreen::FullScreen(QWidget& window) : QObject(&window), window_(window)
{
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &FullScreen::monitorRemoved);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &FullScreen::monitorAdded);
}

bool FullScreen::isActive() const
{
    return window_.windowState().testFlag(Qt::WindowFullScreen);
}

void FullScreen::enter(QScreen* monitor)
{
    if (!monitor)
        monitor = monitorOf(window_);
    // The operator has chosen: a monitor that comes back no longer calls the window back.
    lostMonitor_.reset();
    if (isActive() && window_.isVisible() && monitor == (monitor_ ? monitor_.data() : monitorOf(window_))) {
        window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
        return;
    }
    if (!isActive())
        rememberPlace();
    goFullScreenOn(monitor);
}

void FullScreen::leave()
{
    lostMonitor_.reset();
    if (!isActive())
        return;
    QScreen* here = monitor_ ? monitor_.data() : monitorOf(window_);
    monitor_ = nullptr;
    window_.setWindowState(window_.windowState() & Qt::WindowMinimized);
    window_.setGeometry(normalPlaceOn(*here));
    if (maximised_)
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
}

void FullScreen::toggle()
{
    if (isActive())
        leave();
    else
        enter(monitorOf(window_));
}

QScreen* FullScreen::monitorBeside(const QWidget& other) const
{
    QScreen* others = monitorOf(other);
    if (window_.isVisible() && monitorOf(window_) != others)
        return monitorOf(window_);
    for (QScreen* monitor : QGuiApplication::screens())
        if (monitor != others)
            return monitor;
    return others;
}

void FullScreen::rememberPlace()
{
    maximised_ = window_.isMaximized();
    const QRect normal = maximised_ ? window_.normalGeometry() : window_.geometry();
    size_ = normal.size();
    // A window never shown yet has no place of its own: it will be centred on the monitor it fills.
    remembered_ = window_.isVisible();
    if (!remembered_)
        return;
    offset_ = normal.topLeft() - monitorOf(window_)->geometry().topLeft();
    if (!maximised_ && !window_.isMinimized())
        frame_ = frameMarginsOf(window_);
}

void FullScreen::goFullScreenOn(QScreen* monitor)
{
    monitor_ = monitor;
    // The window manager fills the monitor the window stands on, so a window elsewhere (or not shown yet)
    // first goes there as a normal window, at the place it will come back to.
    if (!window_.isVisible() || monitorOf(window_) != monitor) {
        window_.setWindowState(Qt::WindowNoState);
        window_.setGeometry(normalPlaceOn(*monitor));
    }
    window_.setWindowState(Qt::WindowFullScreen);
    window_.show();
}

QRect FullScreen::normalPlaceOn(const QScreen& monitor) const
{
    const QRect area = monitor.availableGeometry();
    QRect place(QPoint(), size_);
    if (remembered_)
        place.moveTopLeft(monitor.geometry().topLeft() + offset_);
    else
        place.moveCenter(area.center());
    const QMargins frame = frameMargins();
    return keptInside(place.marginsAdded(frame), area).marginsRemoved(frame);
}

QMargins FullScreen::frameMargins() const
{
    if (!frame_.isNull())
        return frame_;
    // Not yet seen as a normal window: the window manager gives every window of the application the same frame.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window_ || !other->isVisible() || other->windowState() != Qt::WindowNoState)
            continue;
        const QMargins frame = frameMarginsOf(*other);
        if (!frame.isNull())
            return frame;
    }
    return {};
}

void FullScreen::monitorRemoved(QScreen* monitor)
{
    if (!window_.isVisible())
        return;
    const QRect lost = monitor->geometry();
    const bool fullScreenThere =
        isActive() && (monitor_ ? monitor == monitor_ : lost.contains(window_.geometry().center()));
    const bool partlyThere = !isActive() && window_.geometry().marginsAdded(frameMarginsOf(window_)).intersects(lost);
    if (!fullScreenThere && !partlyThere)
        return;
    // Later, once Qt has let go of the monitor and the window manager has rearranged what was on it (it puts a
    // full-screen window over a remaining monitor, the console's, and leaves a normal one mostly off screen).
    QMetaObject::invokeMethod(
        this, [this, lost, fullScreenThere] { moveOffLostMonitor(lost, fullScreenThere); }, Qt::QueuedConnection);
}

void FullScreen::moveOffLostMonitor(const QRect& lost, bool wasFullScreen)
{
    const QList<QScreen*> remaining = QGuiApplication::screens();
    if (remaining.isEmpty() || !window_.isVisible())
        return;
    const auto nearest = [&lost](QScreen* a, QScreen* b) {
        return distance(a->geometry(), lost) < distance(b->geometry(), lost);
    };
    QScreen* refuge = *std::min_element(remaining.begin(), remaining.end(), nearest);

    QRect place;
    if (wasFullScreen) {
        lostMonitor_ = lost;
        monitor_ = nullptr;
        place = normalPlaceOn(*refuge);
    } else {
        const QMargins margins = frameMarginsOf(window_);
        const QRect frame = window_.geometry().marginsAdded(margins);
        // Already whole on a monitor that is left: nothing to do.
        for (const QScreen* other : remaining)
            if (other->availableGeometry().contains(frame))
                return;
        // Mostly on a monitor that is left: made whole there. Mostly on the lost one: to the same spot of the
        // nearest remaining monitor, as if that one had been where the window was.
        QPoint spot = frame.topLeft();
        if (QScreen* mostly = QGuiApplication::screenAt(frame.center()))
            refuge = mostly;
        else
            spot = refuge->geometry().topLeft() + (frame.topLeft() - lost.topLeft());
        place = keptInside(QRect(spot, frame.size()), refuge->availableGeometry()).marginsRemoved(margins);
    }
    // A normal window, whole on the remaining monitor, and behind the windows there: the operator did not ask
    // for the audience's picture over the console.
    window_.setWindowState(window_.windowState() & Qt::WindowMinimized);
    window_.setGeometry(place);
    window_.lower();
}

void FullScreen::monitorAdded(QScreen* monitor)
{
    if (!lostMonitor_)
        return;
    QPointer<QScreen> added(monitor);
    QMetaObject::invokeMethod(
        this,
        [this, added] {
            if (!added || !lostMonitor_ || !added->geometry().intersects(*lostMonitor_))
                return;
            lostMonitor_.reset();
            if (isActive() || !window_.isVisible())
                return;
            goFullScreenOn(added);
        },
        Qt::QueuedConnection);
}
