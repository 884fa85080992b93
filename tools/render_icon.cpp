// Renders the scalable application icon to square PNG images for the desktop's icon theme:
// zantoro_render_icon ICON.svg OUTPUT_DIR SIZE... writes OUTPUT_DIR/zantoro-SIZE.png for each size.
// Run by the build, so the theme's images always match the artwork the splash draws.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer artwork(QString::fromLocal8Bit(argv[1]));
    if (!artwork.isValid()) {
        std::fprintf(stderr, "%s is not a readable SVG image\n", argv[1]);
        return 1;
    }
    const QDir outputDir(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        bool isNumber = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "not a size in pixels: %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        artwork.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString file = outputDir.filePath(QStringLiteral("zantoro-%1.png").arg(size));
        if (!image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG")) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
