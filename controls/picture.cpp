#include "picture.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Decodes the image straight to the given size (a JPEG decodes at a fraction of its size first).
QPixmap loadAtSize(const QString& path, QSize size)
{
    QImageReader reader(path);
    reader.setScaledSize(size);
    reader.setQuality(100); // smooth scaling
    return QPixmap::fromImage(reader.read());
}

} // namespace

Picture::Picture(const QString& imagePath, QWidget* parent)
    : QWidget(parent), imagePath_(imagePath), hasImage_(QImageReader(imagePath).canRead())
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
