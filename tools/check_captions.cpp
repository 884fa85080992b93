// Judges every caption of a window in the Windows build's screenshot against the Linux build's, control by
// control, where a share of the whole screen's pixels lets a few lost letters through.
//   zantoro_check_captions console|display|display-full-screen SCALE LINUX.png WINDOWS.png
// Both screenshots show the window's client area at SCALE device pixels to a logical pixel. Each control's
// rectangle comes from the window's layout table (placed as the program places it, full screen included);
// hidden controls, pictures and timers have no caption, and a frame's caption is the strip along its top edge.
// Inside each rectangle, less the border a button or text box draws, the ink is every pixel far from the
// area's most common colour (its background). Per control the two screenshots must agree on:
//   - the lines of text: the bands of rows with ink (a caption broken onto two lines has one more);
//   - the letters: the widest gap between inked columns, within two pixels (a letter lost within a word leaves a
//     gap of its width; counting pieces of ink instead would not do, as one renderer smooths the edges of text
//     and the other may not, which joins or parts neighbouring letters);
//   - the ink's extent: its width and height within a few pixels (a face a size too large, or shrunk);
//   - the edges: ink that touches an edge of the area where the Linux build's does not (a cut-off caption).
// Prints one line per control that differs, and the figures of every control with -v. Exits 1 when any differs.
#include "console/frm_kumite.h"
#include "controls/content_scale.h"
#include "controls/form_layout.h"
#include "controls/message_box.h"
#include "display/frm_pantalla.h"

#include <QApplication>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// How far a pixel's colour must lie from the background to count as ink: well above anti-aliasing's faint
// fringe, which two renderers draw differently, and below every caption's contrast with its control.
constexpr int kInkDistance = 96;

struct Area {
    QString name;
    QRect rect;        // device pixels of the screenshot
    double fontPixels; // the caption's font size in device pixels
};

struct Ink {
    int lines = 0;
    int widestGap = 0; // the widest run of columns without ink between the first and the last inked column
    QRect extent;      // in the area; empty without ink
    bool edge[4] = {}; // left, top, right, bottom
};

QRect scaled(const QRect& logical, double dpr)
{
    const auto at = [dpr](int value) { return int(std::lround(value * dpr)); };
    return QRect(QPoint(at(logical.left()), at(logical.top())),
                 QPoint(at(logical.left() + logical.width()) - 1, at(logical.top() + logical.height()) - 1));
}

// The captioned areas of a window laid out at `scale` (the design size, or full screen), in device pixels.
std::vector<Area> captionAreas(const FormLayout& layout, const ContentScale& scale, double dpr)
{
    QHash<QString, QRect> placed; // logical rectangles on the window, by name
    QHash<QString, bool> hidden;
    std::vector<Area> areas;
    for (const ControlRow& row : layout.controls) {
        const QString name = QString::fromUtf8(row.name);
        const QString container = QString::fromUtf8(row.container);
        const bool onWindow = container.isEmpty();
        QRect rect = scale.place(twipsRect(row.at.left, row.at.top, row.at.width, row.at.height), onWindow);
        if (!onWindow)
            rect.translate(placed.value(container).topLeft());
        placed.insert(name, rect);
        hidden.insert(name, (row.flags & Hidden) || (!onWindow && hidden.value(container)));
    }
    for (const ControlRow& row : layout.controls) {
        const QString name = QString::fromUtf8(row.name);
        if (hidden.value(name) || row.kind == ControlKind::Timer || row.kind == ControlKind::Picture)
            continue;
        QRect rect = scaled(placed.value(name), dpr);
        const int border = int(std::lround(2 * dpr));
        if (row.kind == ControlKind::Button || row.kind == ControlKind::TextBox)
            rect.adjust(border, border, -border, -border);
        const double fontPixels = designFont(row.font, scale.factor).pixelSize() * dpr;
        // A frame's caption sits in its top edge, above the controls inside it.
        if (row.kind == ControlKind::Frame)
            rect.setHeight(int(std::ceil(fontPixels * 1.3)));
        areas.push_back({name, rect, fontPixels});
    }
    return areas;
}

int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

Ink inkOf(const QImage& image, const QRect& wanted)
{
    Ink ink;
    const QRect area = wanted.intersected(image.rect());
    if (area.isEmpty())
        return ink;
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), background = it.key();

    const int width = area.width(), height = area.height();
    std::vector<char> isInk(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            isInk[size_t(y) * width + x] =
                distance(image.pixel(area.left() + x, area.top() + y), background) > kInkDistance;

    bool previousRow = false;
    for (int y = 0; y < height; ++y) {
        bool row = false;
        for (int x = 0; x < width && !row; ++x)
            row = isInk[size_t(y) * width + x];
        ink.lines += row && !previousRow ? 1 : 0;
        previousRow = row;
    }

    std::vector<char> columnInked(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            columnInked[size_t(x)] |= isInk[size_t(y) * width + x];
    int gap = 0;
    bool inkSeen = false;
    for (int x = 0; x < width; ++x) {
        if (columnInked[size_t(x)]) {
            if (inkSeen)
                ink.widestGap = std::max(ink.widestGap, gap);
            inkSeen = true;
            gap = 0;
        } else {
            ++gap;
        }
    }

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!isInk[size_t(y) * width + x])
                continue;
            ink.extent |= QRect(x, y, 1, 1);
            ink.edge[0] |= x == 0;
            ink.edge[1] |= y == 0;
            ink.edge[2] |= x == width - 1;
            ink.edge[3] |= y == height - 1;
        }
    return ink;
}

QString describe(const Ink& ink)
{
    const char* names[] = {"left", "top", "right", "bottom"};
    QStringList edges;
    for (int i = 0; i < 4; ++i)
        if (ink.edge[i])
            edges << QString::fromLatin1(names[i]);
    return QStringLiteral("%1 line(s), widest gap %2, ink %3x%4%5")
        .arg(ink.lines)
        .arg(ink.widestGap)
        .arg(ink.extent.width())
        .arg(ink.extent.height())
        .arg(edges.isEmpty() ? QString() : QStringLiteral(", touching ") + edges.join(QLatin1Char('+')));
}

// Why the Windows caption differs from the Linux one, or nothing.
QString difference(const Ink& onLinux, const Ink& onWindows, double dpr, double fontPixels)
{
    QStringList why;
    if (onWindows.lines != onLinux.lines)
        why << QStringLiteral("lines");
    // A lost letter leaves a gap of a quarter of the font size or more; the two renderers' spacing differs by
    // less than a sixth of it, and by at most two logical pixels in small text (measured: one at 100 %, two
    // device pixels at 150 %).
    if (onWindows.widestGap > onLinux.widestGap + std::max(int(std::lround(2 * dpr)), int(fontPixels * 0.15)))
        why << QStringLiteral("letters");
    const auto near = [dpr](int a, int b) { return std::abs(a - b) <= std::max(3.0 * dpr, 0.1 * std::max(a, b)); };
    if (!near(onWindows.extent.width(), onLinux.extent.width()) ||
        !near(onWindows.extent.height(), onLinux.extent.height()))
        why << QStringLiteral("size");
    for (int i = 0; i < 4; ++i)
        if (onWindows.edge[i] && !onLinux.edge[i]) {
            why << QStringLiteral("clipped");
            break;
        }
    return why.join(QLatin1Char(','));
}

} // namespace

int main(int argc, char* argv[])
{
    const bool verbose = argc > 1 && std::strcmp(argv[1], "-v") == 0;
    if (verbose)
        --argc, ++argv;
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s [-v] console|display|display-full-screen SCALE LINUX.png WINDOWS.png\n",
                     argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString window = QString::fromLocal8Bit(argv[1]);
    const double dpr = std::atof(argv[2]);
    const QImage onLinux = QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
    const QImage onWindows = QImage(QString::fromLocal8Bit(argv[4])).convertToFormat(QImage::Format_RGB32);
    if (onLinux.isNull() || onWindows.isNull() || dpr <= 0) {
        std::fprintf(stderr, "cannot read %s\n", onLinux.isNull() ? argv[3] : argv[4]);
        return 2;
    }

    FormLayout layout;
    ContentScale scale;
    if (window == QLatin1String("console")) {
        layout = frmKumite::layout();
    } else {
        layout = frmPantalla::layout();
        if (window == QLatin1String("display-full-screen")) {
            const frmPantalla design;
            const QSize screen(int(std::lround(onLinux.width() / dpr)), int(std::lround(onLinux.height() / dpr)));
            scale = ContentScale::fitting(design.size(), screen);
        }
    }

    int differing = 0, checked = 0;
    for (const Area& area : captionAreas(layout, scale, dpr)) {
        const Ink expected = inkOf(onLinux, area.rect);
        const Ink actual = inkOf(onWindows, area.rect);
        const QString why = difference(expected, actual, dpr, area.fontPixels);
        ++checked;
        if (!why.isEmpty())
            ++differing;
        if (!why.isEmpty() || verbose)
            std::printf("  %s %s: Linux %s; Windows %s\n", why.isEmpty() ? "same" : qPrintable(why + QLatin1Char(':')),
                        qPrintable(area.name), qPrintable(describe(expected)), qPrintable(describe(actual)));
    }
    std::printf("%s at %g: %d of %d captions differ\n", qPrintable(window), dpr, differing, checked);
    return differing ? 1 : 0;
}
