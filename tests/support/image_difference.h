// How far apart two images of the same size are: the largest difference of one channel (alpha included) at one
// pixel. Drawing the same picture twice can differ by rounding, by a unit or two, where premultiplied colour is
// stored unpremultiplied in a PNG and read back.
#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>

inline int largestChannelDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y), q = second.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}
