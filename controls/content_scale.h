// One uniform factor and a centring offset that fit a window's designed content into a larger or smaller
// client area; applied to the design table's rectangles and fonts when the controls are placed.
#pragma once

#include "units.h"

#include <QPointF>
#include <QRect>
#include <QSize>

struct ContentScale {
    double factor = 1.0;
    QPointF offset; // where the design's top-left corner lands, in logical pixels

    // The largest factor at which the design still fits the client area, centred on the axis with room left.
    static ContentScale fitting(QSize design, QSize client);

    // A design rectangle in logical pixels, scaled. Both edges are rounded, so rectangles that touch or
    // overlap in the design still touch or overlap by the scaled amount; the identity scale changes nothing.
    // Only controls placed on the window itself move by the offset: a frame's children stay relative to it.
    QRect place(const QRect& design, bool onWindow) const;
    // The design font at its size times the factor.
    QFont font(const FontSpec& design) const;

    bool operator==(const ContentScale&) const = default;
};
