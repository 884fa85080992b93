#include "button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace {
constexpr int kFocusInset = 4;
constexpr int kTextMargin = 3;
} // namespace

Button::Button(const QString& caption, Style style, QWidget* parent) : QPushButton(caption, parent), style_(style)
{
    setAutoDefault(false);
}

void Button::setBackColor(OleColor colour)
{
    backColor_ = colour;
    update();
}

void Button::paintEvent(QPaintEvent* event)
{
    if (style_ == Style::Plain) {
        QPushButton::paintEvent(event);
        return;
    }
    // The classic raised button around an exact fill; the active palette is used whatever the
    // enabled state of the frame around it, so a gated button looks as it always does.
    QPainter painter(this);
    const QPalette system = QApplication::palette();
    const QBrush fill(backColor_.toQColor(system));
    const bool sunken = isDown();
    qDrawWinButton(&painter, rect(), system, sunken, &fill);

    QRect textArea = rect().adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
    if (sunken)
        textArea.translate(1, 1);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    painter.setFont(font());
    if (ownEnabled()) {
        painter.setPen(SystemColour::ButtonText.toQColor(system));
        painter.drawText(textArea, flags, text());
    } else {
        // Its own disabled state is shown the classic way: embossed grey text.
        painter.setPen(system.color(QPalette::Active, QPalette::Light));
        painter.drawText(textArea.translated(1, 1), flags, text());
        painter.setPen(system.color(QPalette::Active, QPalette::Dark));
        painter.drawText(textArea, flags, text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
        focus.backgroundColor = fill.color();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // A form button is clicked by Enter as well as by Space.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
