/*
 * Paints the frame by hand in the system button face, with an etched box and a caption in the held
 * fore colour, and keeps mouse clicks to itself. Presses are accepted so they stop here, and a
 * left release inside the frame raises frameClicked().
 */
#include "frame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {
constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;
} // namespace

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Frame::setForeColor(OleColor colour)
{
    foreColor_ = colour;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette system = QApplication::palette();
    const QColor face = SystemColour::ButtonFace.toQColor(system);
    painter.fillRect(rect(), face);

    const QFontMetrics metrics(font());
    const int lineTop = title().isEmpty() ? 0 : metrics.height() / 2;
    const QRect box = rect().adjusted(0, lineTop, 0, 0);
    qDrawShadeRect(&painter, box, system, true, 1, 0);
    if (title().isEmpty())
        return;

    // The caption strip gets 2 pixels of padding on each side. For example, text 40 pixels wide
    // gives a 44-pixel strip starting at x 8, which blanks the box line behind the caption.
    const int width = metrics.horizontalAdvance(title()) + 2 * kCaptionPadding;
    const QRect captionArea(kCaptionIndent, 0, width, metrics.height());
    painter.fillRect(captionArea, face);
    painter.setFont(font());
    painter.setPen(foreColor_.toQColor(system));
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine, title());
}

void Frame::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Frame::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit frameClicked();
}
