// Where a label's caption, as the label draws it, lies against the label's edges.
#pragma once

#include "controls/label.h"

#include <QImage>
#include <algorithm>
#include <climits>
#include <optional>

struct InkAtEdges {
    int outside = 0;     // painted pixels beyond the label's edges
    int gap = INT_MAX;   // empty columns between the caption and the nearer edge it could run over
};

// The caption drawn in the font the label draws it in (or in that font at another pixel size) by a twin of the
// label that is wider on each side the text could run over: both for centred text, the right for left-aligned,
// the left for right-aligned.
inline InkAtEdges inkAtEdges(const Label& label, std::optional<int> pixelSize = {})
{
    QFont font = label.drawnFont();
    if (pixelSize)
        font.setPixelSize(*pixelSize);
    const Qt::Alignment alignment = label.horizontalAlignment();
    const int width = label.width();
    const int margin = width; // wide enough for a caption three times too wide
    const bool leftCounts = alignment & (Qt::AlignHCenter | Qt::AlignRight);
    const bool rightCounts = alignment & (Qt::AlignHCenter | Qt::AlignLeft);
    const int left = leftCounts ? margin : 0;

    Label twin(label.caption());
    twin.setFont(font);
    twin.setHorizontalAlignment(alignment);
    twin.setForeColor(OleColor(0x000000));
    twin.setBackColor(OleColor(0xFFFFFF));
    twin.resize(left + width + (rightCounts ? margin : 0), label.height());
    QImage image(twin.size(), QImage::Format_RGB32);
    twin.render(&image);

    InkAtEdges ink;
    int first = INT_MAX, last = INT_MIN;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] != qRgb(255, 255, 255)) {
                ink.outside += x < left || x >= left + width;
                first = std::min(first, x);
                last = std::max(last, x);
            }
    }
    if (first <= last) {
        if (leftCounts)
            ink.gap = std::min(ink.gap, first - left);
        if (rightCounts)
            ink.gap = std::min(ink.gap, left + width - 1 - last);
    }
    return ink;
}
