#include "full_screen_layout.h"

#include <QEvent>
#include <QWidget>

FullScreenLayout::FullScreenLayout(QWidget* window, FormControls form, FormLayout layout, QSize designClient)
    : QObject(window), window_(window), form_(std::move(form)), layout_(std::move(layout)), designClient_(designClient)
{
    window->installEventFilter(this);
}

bool FullScreenLayout::eventFilter(QObject* watched, QEvent* event)
{
    // The state changes as soon as full screen is asked for; the size follows when the window system grants
    // it. Either may come first, so both lay the controls out again.
    if (watched == window_ && (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize))
        relayout();
    return false;
}

void FullScreenLayout::relayout()
{
    // Outside full screen (design size, maximised, resized by hand) the controls keep their design places.
    const ContentScale scale =
        window_->isFullScreen() ? ContentScale::fitting(designClient_, window_->size()) : ContentScale{};
    if (scale == scale_)
        return;
    scale_ = scale;
    placeForm(form_, layout_, scale_);
}
