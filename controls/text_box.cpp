#include "text_box.h"

#include <QApplication>

void keepLookWhenGated(QWidget* box)
{
    QPalette palette = QApplication::palette();
    for (const auto role : {QPalette::Base, QPalette::Text, QPalette::Window, QPalette::WindowText,
                            QPalette::Button, QPalette::ButtonText, QPalette::Light, QPalette::Dark,
                            QPalette::Mid, QPalette::Shadow})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    box->setPalette(palette);
}

LineTextBox::LineTextBox(const QString& text, Qt::Alignment alignment, QWidget* parent) : QLineEdit(text, parent)
{
    setAlignment(alignment | Qt::AlignVCenter);
    keepLookWhenGated(this);
}

MemoTextBox::MemoTextBox(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepLookWhenGated(this);
}
