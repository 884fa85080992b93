// Compares two screenshots of the same window taken on two platforms (the Linux build and the Windows build
// under Wine): the same layout within a few pixels and the same colours, while letting the two platforms'
// text rendering differ by a little anti-aliasing.
//   zantoro_compare_screens EXPECTED.png ACTUAL.png [SHIFT [UNMATCHED_PERCENT]]
// Every pixel of each image must find a pixel of nearly its colour (each channel within 48) at most SHIFT
// pixels away in the other (default 3); at most UNMATCHED_PERCENT of either image's pixels may fail (default
// 1.0). The two sizes may differ by SHIFT pixels at most. Prints the figures; exits 1 when they differ more.
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kChannelTolerance = 48;

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kChannelTolerance && std::abs(qGreen(a) - qGreen(b)) <= kChannelTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kChannelTolerance;
}

// The share of `from`'s pixels (in the area both images cover) with no pixel of nearly their colour within
// `shift` pixels in `to`.
double unmatchedShare(const QImage& from, const QImage& to, int shift)
{
    const int width = std::min(from.width(), to.width());
    const int height = std::min(from.height(), to.height());
    long unmatched = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb colour = from.pixel(x, y);
            bool found = false;
            for (int dy = -shift; dy <= shift && !found; ++dy)
                for (int dx = -shift; dx <= shift && !found; ++dx) {
                    const int tx = x + dx, ty = y + dy;
                    found = tx >= 0 && ty >= 0 && tx < width && ty < height && near(colour, to.pixel(tx, ty));
                }
            unmatched += found ? 0 : 1;
        }
    return double(unmatched) / (double(width) * height);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s EXPECTED.png ACTUAL.png [SHIFT [UNMATCHED_PERCENT]]\n", argv[0]);
        return 2;
    }
    const QImage expected = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage actual = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const int shift = argc > 3 ? std::atoi(argv[3]) : 3;
    const double allowedPercent = argc > 4 ? std::atof(argv[4]) : 1.0;
    if (expected.isNull() || actual.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", expected.isNull() ? argv[1] : argv[2]);
        return 2;
    }
    const int widthDifference = std::abs(expected.width() - actual.width());
    const int heightDifference = std::abs(expected.height() - actual.height());
    const double missing = 100.0 * unmatchedShare(expected, actual, shift);
    const double extra = 100.0 * unmatchedShare(actual, expected, shift);
    std::printf("%dx%d against %dx%d; unmatched within %d px: %.2f %% of the expected, %.2f %% of the actual "
                "(at most %.2f %%)\n",
                expected.width(), expected.height(), actual.width(), actual.height(), shift, missing, extra,
                allowedPercent);
    const bool same = widthDifference <= shift && heightDifference <= shift && missing <= allowedPercent &&
                      extra <= allowedPercent;
    return same ? 0 : 1;
}
