#include "picture.h"

#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace {

// On a screen of twice the density, "name@2x.png" beside "name.png" is the image drawn for it, as Qt's own
// image resources are picked; where there is none, the image is scaled.
QString sourceFor(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        if (dot < path.lastIndexOf(QLatin1Char('/')))
            dot = -1;
        const QString doubled = dot < 0 ? path + QLatin1String("@2x")
                                        : path.left(dot) + QLatin1String("@2x") + path.mid(dot);
        if (QFile::exists(doubled))
            return doubled;
    }
    return path;
}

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
        drawn_ = loadAtSize(sourceFor(imagePath_, ratio), pixels);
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
