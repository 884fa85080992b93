#include "picture.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace {

bool isScalable(const QString& path)
{
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

bool canDraw(const QString& path)
{
    return isScalable(path) ? QSvgRenderer(path).isValid() : QImageReader(path).canRead();
}

// Draws a scalable image at exactly the given size, stretched to it as any picture is.
QPixmap renderAtSize(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(path).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return QPixmap::fromImage(image);
}

// Decodes the image straight to the given size (a JPEG decodes at a fraction of its size first).
QPixmap loadAtSize(const QString& path, QSize size)
{
    if (isScalable(path))
        return renderAtSize(path, size);
    QImageReader reader(path);
    reader.setScaledSize(size);
    reader.setQuality(100); // smooth scaling
    return QPixmap::fromImage(reader.read());
}

} // namespace

Picture::Picture(const QString& imagePath, QWidget* parent)
    : QWidget(parent), imagePath_(imagePath), hasImage_(canDraw(imagePath))
{
    setFocusPolicy(Qt::NoFocus);
}

void Picture::paintEvent(QPaintEvent*)
{
    if (!hasImage_)
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (drawn_.size() != pixels) {
        drawn_ = loadAtSize(imagePath_, pixels);
        drawn_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), drawn_);
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
