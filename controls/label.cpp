#include "label.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

Label::Label(const QString& designCaption, QWidget* parent) : QLabel(designCaption, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    if (autoSize_)
        fitToText();
    emit changed();
}

void Label::setForeColor(OleColor colour)
{
    foreColor_ = colour;
    update();
}

void Label::setBackColor(OleColor colour)
{
    backColor_ = colour;
    update();
}

void Label::setHorizontalAlignment(Qt::Alignment alignment)
{
    horizontal_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        fitToText();
}

void Label::fitToText()
{
    const QFontMetrics metrics(font());
    const QSize size(metrics.horizontalAdvance(text()), metrics.height());
    QRect area = geometry();
    if (horizontal_ & Qt::AlignRight)
        area.setLeft(area.right() + 1 - size.width());
    else if (horizontal_ & Qt::AlignHCenter)
        area.moveLeft(area.center().x() - size.width() / 2);
    area.setSize(size);
    setGeometry(area);
}

void Label::paintEvent(QPaintEvent*)
{
    // Painted by hand so the colours are exactly the ones held, in every enabled state of the container.
    QPainter painter(this);
    const QPalette& system = QApplication::palette();
    painter.fillRect(rect(), backColor_.toQColor(system));
    painter.setPen(foreColor_.toQColor(system));
    painter.setFont(font());
    painter.drawText(rect(), int(horizontal_ | Qt::AlignTop | Qt::TextSingleLine), text());
}

void Label::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so a click on a label never reaches the frame behind it.
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
