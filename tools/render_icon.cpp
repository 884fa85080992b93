// Draws the scalable application icon as PNG images, and packs PNG images into a Windows icon:
//   zantoro_render_icon ICON.svg OUTPUT_DIR SIZE...   writes OUTPUT_DIR/zantoro-SIZE.png for each size, a
//                                                     square "48" or a "121x159" rectangle the artwork fills;
//   zantoro_render_icon --ico OUTPUT.ico IMAGE.png... writes one .ico holding each (square) image as it is.
// Run by the build on the build host, so the icon theme, the Windows icon and the splash's logo always match
// the artwork, and the program itself never needs Qt SVG.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// "48" is 48 x 48 pixels, "121x159" is 121 wide and 159 high; anything else is an empty size.
QSize parseSize(const QString& text)
{
    const QStringList sides = text.split(QLatin1Char('x'));
    if (sides.size() > 2)
        return {};
    bool widthIsNumber = false;
    bool heightIsNumber = false;
    const int width = sides.front().toInt(&widthIsNumber);
    const int height = sides.back().toInt(&heightIsNumber);
    if (!widthIsNumber || !heightIsNumber || width <= 0 || height <= 0)
        return {};
    return {width, height};
}

int drawArtwork(int count, char* arguments[])
{
    QSvgRenderer artwork(QString::fromLocal8Bit(arguments[0]));
    if (!artwork.isValid()) {
        std::fprintf(stderr, "%s is not a readable SVG image\n", arguments[0]);
        return 1;
    }
    const QDir outputDir(QString::fromLocal8Bit(arguments[1]));
    for (int i = 2; i < count; ++i) {
        const QString name = QString::fromLocal8Bit(arguments[i]);
        const QSize size = parseSize(name);
        if (size.isEmpty()) {
            std::fprintf(stderr, "not a size in pixels: %s\n", arguments[i]);
            return 2;
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        artwork.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        const QString file = outputDir.filePath(QStringLiteral("zantoro-%1.png").arg(name));
        if (!image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG")) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

void appendLittleEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// An .ico file is a directory of images; since Windows Vista each entry may be a whole PNG file, stored as is.
int packIcon(int count, char* arguments[])
{
    const int images = count - 1;
    QByteArray header;
    QByteArray data;
    appendLittleEndian(header, 0, 2); // reserved
    appendLittleEndian(header, 1, 2); // an icon, not a cursor
    appendLittleEndian(header, quint32(images), 2);
    const quint32 firstImage = 6 + 16 * quint32(images);
    for (int i = 1; i < count; ++i) {
        QFile file(QString::fromLocal8Bit(arguments[i]));
        const QImage image(file.fileName());
        if (image.isNull() || image.width() != image.height() || image.width() > 256 || !file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "not a square PNG image of at most 256 pixels: %s\n", arguments[i]);
            return 1;
        }
        const QByteArray png = file.readAll();
        appendLittleEndian(header, quint32(image.width() % 256), 1); // 256 is written as 0
        appendLittleEndian(header, quint32(image.height() % 256), 1);
        appendLittleEndian(header, 0, 1); // no palette
        appendLittleEndian(header, 0, 1); // reserved
        appendLittleEndian(header, 1, 2); // colour planes
        appendLittleEndian(header, 32, 2); // bits per pixel
        appendLittleEndian(header, quint32(png.size()), 4);
        appendLittleEndian(header, firstImage + quint32(data.size()), 4);
        data.append(png);
    }
    QFile output(QString::fromLocal8Bit(arguments[0]));
    if (!output.open(QIODevice::WriteOnly) || output.write(header + data) != header.size() + data.size()) {
        std::fprintf(stderr, "could not write %s\n", arguments[0]);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 4 && QByteArray(argv[1]) == "--ico")
        return packIcon(argc - 2, argv + 2);
    if (argc >= 4 && argv[1][0] != '-')
        return drawArtwork(argc - 1, argv + 1);
    std::fprintf(stderr, "usage: %s ICON.svg OUTPUT_DIR SIZE...\n       %s --ico OUTPUT.ico IMAGE.png...\n", argv[0],
                 argv[0]);
    return 2;
}
