#include "full_screen_gestures.h"

#include "display/full_screen.h"

#include <QMouseEvent>
#include <QShortcut>
#include <QWidget>

FullScreenGestures::FullScreenGestures(QWidget& window, FullScreen& fullScreen)
    : QObject(&window), fullScreen_(fullScreen)
{
    // Keys of this window only, so they never clash with the application's own shortcuts; a held key acts once.
    auto* toggle = new QShortcut(QKeySequence(Qt::Key_F11), &window, [this] { fullScreen_.toggle(); });
    toggle->setObjectName(QStringLiteral("fullScreenToggleKey"));
    toggle->setAutoRepeat(false);
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), &window, [this] { fullScreen_.leave(); });
    leave->setObjectName(QStringLiteral("fullScreenLeaveKey"));
    leave->setAutoRepeat(false);

    window.installEventFilter(this);
    for (QWidget* control : window.findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool FullScreenGestures::eventFilter(QObject* watched, QEvent* event)
{
    // Taken here, so the label or picture under the mouse sees no second press.
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        fullScreen_.toggle();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
