#include "picture.h"

#include <QMouseEvent>
#include <QPainter>

Picture::Picture(const QString& imagePath, QWidget* parent) : QWidget(parent), image_(imagePath)
{
    setFocusPolicy(Qt::NoFocus);
}

void Picture::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), image_);
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
