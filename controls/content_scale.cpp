/*
 * Fits a design size into a client area with one factor and a centring offset, then maps design
 * rectangles and fonts through that scale.
 */
#include "content_scale.h"

#include <algorithm>
#include <cmath>

ContentScale ContentScale::fitting(QSize design, QSize client)
{
    if (design.isEmpty() || client.isEmpty())
        return {};
    // The tighter axis sets the factor: design 800x600 in client 1000x600 gives min(1.25, 1.0) =
    // 1.0, and the spare 200 pixels split to offset (100, 0).
    const double factor = std::min(double(client.width()) / design.width(), double(client.height()) / design.height());
    const QPointF offset((client.width() - design.width() * factor) / 2,
                         (client.height() - design.height() * factor) / 2);
    return {factor, offset};
}

QRect ContentScale::place(const QRect& design, bool onWindow) const
{
    const QPointF shift = onWindow ? offset : QPointF();
    const auto edge = [this](int designEdge, double shiftBy) {
        return int(std::lround(designEdge * factor + shiftBy));
    };
    const int left = edge(design.left(), shift.x());
    const int top = edge(design.top(), shift.y());
    // Width comes from the two rounded edges: left 10, width 15 at factor 1.5 gives left 15 and
    // right lround(37.5) = 38, so width 23.
    const int right = edge(design.left() + design.width(), shift.x());
    const int bottom = edge(design.top() + design.height(), shift.y());
    return {left, top, right - left, bottom - top};
}

QFont ContentScale::font(const FontSpec& design) const
{
    return designFont(design, factor);
}
