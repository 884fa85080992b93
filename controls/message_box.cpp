/*
 * Maps the box's icons onto QMessageBox icons and shows a message in one of two ways. Either a
 * modal QMessageBox with a single OK button blocks until it is closed, or an entry is appended to
 * shown and then handed to whileOpen when that is set.
 */
#include "message_box.h"

#include <QMessageBox>

namespace {
QMessageBox::Icon qtIcon(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Icon::Information: return QMessageBox::Information;
    case MessageBox::Icon::Critical: return QMessageBox::Critical;
    case MessageBox::Icon::Exclamation: return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void ModalMessageBox::show(const QString& text, const QString& title, Icon icon)
{
    QMessageBox box(qtIcon(icon), title, text, QMessageBox::Ok, parent_);
    box.exec();
}

void RecordingMessageBox::show(const QString& text, const QString& title, Icon icon)
{
    const Shown entry{text, title, icon};
    shown.append(entry);
    if (whileOpen)
        whileOpen(entry);
}
