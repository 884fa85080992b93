#include "label.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The narrowest label in which the caption's marks, placed as the label aligns them, all stay inside. Only the
// edges that shrinking can pull in count: nothing moves the first mark of a left-aligned caption, nor the last
// of a right-aligned one.
qreal widthNeeded(const QString& caption, const QFont& font, Qt::Alignment horizontal)
{
    // The outlines' own extent, from the pen's start: the font's ink metrics are rounded out to whole pixels.
    QPainterPath outline;
    outline.addText(0, 0, font, caption);
    const QRectF ink = outline.boundingRect();
    if (ink.isEmpty())
        return 0;
    const qreal advance = QFontMetricsF(font).horizontalAdvance(caption);
    if (horizontal & Qt::AlignHCenter)
        return std::max(advance - 2 * ink.left(), 2 * ink.right() - advance);
    if (horizontal & Qt::AlignRight)
        return advance - ink.left();
    return ink.right();
}

QFont atPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

} // namespace

Label::Label(const QString& designCaption, QWidget* parent) : QLabel(designCaption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    // paintEvent() fills every pixel, so a caption write repaints the label alone, not the window behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    fitted_ = {};
    update();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        fitToText();
}

void Label::setShrinkToFit(bool on)
{
    shrinkToFit_ = on;
    fitted_ = {};
    update();
}

const Label::Fitted& Label::fitted() const
{
    const QString shown = text();
    const QFont designed = font();
    if (fitted_.width == width() && fitted_.caption == shown && fitted_.designed == designed)
        return fitted_;
    fitted_ = {shown, designed, width(), designed, 0};

    if (!shrinkToFit_)
        return fitted_;
    const int full = designed.pixelSize() > 0 ? designed.pixelSize() : QFontInfo(designed).pixelSize();
    const qreal needed = widthNeeded(shown, designed, horizontal_);
    if (needed <= width() || full <= 1)
        return fitted_;

    // Text widths grow almost in proportion to the size; hinting moves them by a pixel or so either way.
    const auto fits = [&](int pixels) {
        return widthNeeded(shown, atPixelSize(designed, pixels), horizontal_) <= width();
    };
    int pixels = std::clamp(int(full * width() / needed), 1, full - 1);
    while (pixels > 1 && !fits(pixels))
        --pixels;
    while (pixels + 1 < full && fits(pixels + 1))
        ++pixels;
    fitted_.font = atPixelSize(designed, pixels);
    fitted_.lineShift = int(std::lround((QFontMetricsF(designed).height() - QFontMetricsF(fitted_.font).height()) / 2));
    return fitted_;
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
    const Fitted& drawn = fitted();
    painter.setFont(drawn.font);
    painter.drawText(rect().translated(0, drawn.lineShift), int(horizontal_ | Qt::AlignTop | Qt::TextSingleLine),
                     text());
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
