// Keeps the display's controls laid out from its design table: at their design rectangles and fonts in a
// window of any size, and, while the window is full screen, scaled by one factor to fill it, centred.
#pragma once

#include "controls/form_builder.h"

#include <QObject>

class QWidget;

class FullScreenLayout : public QObject {
public:
    // Follows the window's state and size from now on; the controls must have been built from `layout`.
    FullScreenLayout(QWidget* window, FormControls form, FormLayout layout, QSize designClient);

    const ContentScale& scale() const { return scale_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();

    QWidget* window_;
    FormControls form_;
    FormLayout layout_;
    QSize designClient_;
    ContentScale scale_;
};
