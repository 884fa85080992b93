// draw_assets: draws the scoreboard's app icons (icon-32.png, icon-16.png) and emblem (emblem.jpg) into argv[1].
//
// Build and run by hand, from the repo root:
//   g++ -std=c++20 -fPIC $(pkg-config --cflags Qt6Gui) assets/draw_assets.cpp $(pkg-config --libs Qt6Gui) -o /tmp/draw_assets && QT_QPA_PLATFORM=offscreen /tmp/draw_assets assets/

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QtMath>

#include <cstdio>
#include <vector>

namespace {

constexpr int kOver = 8; // icons are drawn at 8x and box-filtered down

// The fixed 16-entry icon palette: transparent, outline browns (incl. two
// semi-transparent edge shades), blends of outline into yellow, yellows, highlights.
const std::vector<QRgb> kIconPalette = {
    qRgba(0, 0, 0, 0),
    qRgba(0x6B, 0x2E, 0x00, 255), qRgba(0x6B, 0x2E, 0x00, 170), qRgba(0x6B, 0x2E, 0x00, 85),
    qRgb(0x8C, 0x45, 0x00), qRgb(0xAD, 0x62, 0x00), qRgb(0xCC, 0x80, 0x00), qRgb(0xE6, 0xA0, 0x00),
    qRgb(0xF5, 0xBC, 0x00), qRgb(0xFF, 0xC8, 0x00), qRgb(0xFF, 0xD8, 0x00), qRgb(0xFF, 0xE2, 0x33),
    qRgb(0xFF, 0xEC, 0x70), qRgb(0xFF, 0xF4, 0xA8), qRgb(0xFF, 0xFA, 0xD8), qRgb(0xFF, 0xFF, 0xFF),
};

// Bolt outline in final pixels: top edge, slant, notch right, long slant to the tip, notch left.
// Horizontal edges sit where the outline pen covers whole pixel rows, so they stay crisp.
// zantoro.svg carries the 32 pixel outline as the scalable artwork: change both together.
QPolygonF boltShape(int size)
{
    if (size == 16)
        return QPolygonF({{8.5, 1.5}, {14.5, 1.5}, {10.5, 6.5}, {14, 6.5}, {3.5, 14.5}, {6.5, 8.5}, {2.5, 8.5}});
    return QPolygonF({{17, 2}, {28, 2}, {20, 12}, {27, 12}, {8, 30}, {13, 18}, {5, 18}});
}

// Average each kOver x kOver block of a premultiplied image.
QImage boxDown(const QImage &big, int size)
{
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int j = 0; j < kOver; ++j)
                for (int i = 0; i < kOver; ++i) {
                    const QRgb p = big.pixel(x * kOver + i, y * kOver + j);
                    a += qAlpha(p); r += qRed(p); g += qGreen(p); b += qBlue(p);
                }
            const int n = kOver * kOver;
            out.setPixel(x, y, qRgba((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n, (a + n / 2) / n));
        }
    return out;
}

// Map every pixel to the nearest palette entry, compared in premultiplied RGBA.
QImage quantise(const QImage &img)
{
    QImage out(img.size(), QImage::Format_Indexed8);
    QList<QRgb> table(kIconPalette.begin(), kIconPalette.end());
    out.setColorTable(table);
    std::vector<QRgb> pre;
    for (QRgb c : kIconPalette)
        pre.push_back(qPremultiply(c));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y); // premultiplied, as stored
            int best = 0;
            long bestD = -1;
            for (int k = 0; k < int(pre.size()); ++k) {
                const long dr = qRed(p) - qRed(pre[k]), dg = qGreen(p) - qGreen(pre[k]);
                const long db = qBlue(p) - qBlue(pre[k]), da = qAlpha(p) - qAlpha(pre[k]);
                const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db + 4 * da * da;
                if (bestD < 0 || d < bestD) { bestD = d; best = k; }
            }
            out.setPixel(x, y, uint(best));
        }
    return out;
}

// Draw the bolt at size*kOver, outline width given in final pixels, then reduce to 16 colours.
QImage drawIcon(int size, qreal outlinePx)
{
    const int big = size * kOver;
    QImage img(big, big, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kOver, kOver);
    const QPolygonF bolt = boltShape(size);

    QLinearGradient fill(QPointF(size * 0.3, 0), QPointF(size * 0.7, size));
    fill.setColorAt(0.0, QColor(0xFF, 0xE8, 0x50));
    fill.setColorAt(0.45, QColor(0xFF, 0xD8, 0x00));
    fill.setColorAt(1.0, QColor(0xFF, 0xC4, 0x00));
    p.setPen(QPen(QColor(0x6B, 0x2E, 0x00), outlinePx, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPolygon(bolt);
    p.end();
    return quantise(boxDown(img, size));
}

// Place text glyph by glyph on a circle around `c`. Top text reads clockwise with glyph tops
// outward; bottom text reads left to right with glyph tops toward the centre.
void drawArcText(QPainter &p, QPointF c, qreal midRadius, const QString &text, const QFont &font,
                 qreal spacing, bool top)
{
    const QFontMetricsF fm(font);
    const qreal cap = fm.capHeight();
    const qreal r = top ? midRadius - cap / 2 : midRadius + cap / 2; // baseline radius
    std::vector<qreal> adv;
    qreal total = 0;
    for (const QChar ch : text) {
        adv.push_back(fm.horizontalAdvance(ch) + spacing);
        total += adv.back();
    }
    total -= spacing;
    const qreal sweep = total / r;                  // radians covered by the text
    qreal angle = top ? -M_PI_2 - sweep / 2 : M_PI_2 + sweep / 2; // start angle (y down)
    for (int i = 0; i < text.size(); ++i) {
        const qreal half = (adv[i] - spacing) / 2;
        const qreal a = top ? angle + half / r : angle - half / r; // glyph centre angle
        QPainterPath glyph;
        glyph.addText(-half, 0, font, QString(text[i]));
        p.save();
        p.translate(c.x() + r * qCos(a), c.y() + r * qSin(a));
        p.rotate(qRadiansToDegrees(a) + (top ? 90 : -90));
        p.drawPath(glyph);
        p.restore();
        angle += top ? adv[i] / r : -adv[i] / r;
    }
}

QPainterPath star(QPointF c, qreal outer, qreal inner)
{
    QPolygonF pts;
    for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI_2 + i * M_PI / 5;
        const qreal rr = (i % 2) ? inner : outer;
        pts << QPointF(c.x() + rr * qCos(a), c.y() + rr * qSin(a));
    }
    QPainterPath path;
    path.addPolygon(pts);
    path.closeSubpath();
    return path;
}

QImage drawEmblem()
{
    const int S = 960;
    const QPointF c(S / 2.0, S / 2.0);
    const QColor red(0xC4, 0x12, 0x2F), blue(0x0E, 0x2A, 0x5C), white(Qt::white);
    QImage img(S, S, QImage::Format_RGB32);
    img.fill(white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    auto disc = [&](qreal r, const QColor &col) {
        p.setBrush(col);
        p.drawEllipse(c, r, r);
    };
    const qreal rOuter = 468, rBandIn = 326, rBlue = 314, rBlueIn = 290;
    disc(rOuter, red);
    disc(rBandIn, white);
    disc(rBlue, blue);
    disc(rBlueIn, white);

    // Inner motif: a rising sun with broad rays over a horizon, water bars below.
    QPainterPath inner;
    inner.addEllipse(c, rBlueIn - 14, rBlueIn - 14);
    const qreal horizon = c.y() + 70;
    const QPointF sun(c.x(), horizon);
    p.save();
    p.setClipPath(inner);
    p.setClipRect(QRectF(0, 0, S, horizon), Qt::IntersectClip);
    QPainterPath rays;
    for (int i = 0; i < 7; ++i) {
        const qreal a0 = qDegreesToRadians(-180.0 + 12 + i * 24.0), a1 = a0 + qDegreesToRadians(12.0);
        rays.moveTo(sun);
        rays.lineTo(sun + QPointF(qCos(a0), qSin(a0)) * 400);
        rays.lineTo(sun + QPointF(qCos(a1), qSin(a1)) * 400);
        rays.closeSubpath();
    }
    p.setBrush(red);
    p.drawPath(rays);
    p.setBrush(white);
    p.drawEllipse(sun, 162, 162);
    p.setBrush(red);
    p.drawEllipse(sun, 140, 140);
    p.restore();

    p.save();
    p.setClipPath(inner);
    p.setBrush(blue);
    p.drawRect(QRectF(0, horizon + 6, S, 22));
    const qreal barW[] = {300, 220, 140};
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(c.x() - barW[i] / 2, horizon + 50 + i * 40, barW[i], 20), 10, 10);
    p.restore();

    // Band text and star separators.
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(104);
    const qreal mid = (rOuter + rBandIn) / 2;
    p.setBrush(white);
    drawArcText(p, c, mid, "KARATE DO", font, 10, true);
    drawArcText(p, c, mid, "TORVEK RYU", font, 10, false);
    p.drawPath(star(QPointF(c.x() - mid, c.y()), 32, 13));
    p.drawPath(star(QPointF(c.x() + mid, c.y()), 32, 13));
    p.end();
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // needed for the font database
    const QDir dir(QString::fromLocal8Bit(argv[1]));

    bool ok = drawIcon(32, 2.0).save(dir.filePath("icon-32.png"), "PNG");
    ok = drawIcon(16, 1.0).save(dir.filePath("icon-16.png"), "PNG") && ok;
    ok = drawEmblem().save(dir.filePath("emblem.jpg"), "JPEG", 90) && ok;
    if (!ok) {
        std::fprintf(stderr, "failed to write images into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
