#include "text_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {

enum class UndoKey { None, Undo, Redo };

// The box's own undo keys, the same on every platform (X's boxes know no Ctrl+Y, Windows' no Ctrl+Shift+Z).
UndoKey undoKeyOf(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Z && modifiers == Qt::ControlModifier)
        return UndoKey::Undo;
    if ((key.key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
        (key.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)))
        return UndoKey::Redo;
    return UndoKey::None;
}

// The last key the application saw, so a box can tell a Tab the operator pressed from the program moving the
// focus on with the same reason (a disabled button hands it on as Tab would). Every key is seen, shortcuts too,
// on its way to the focus (ShortcutOverride); a mouse press forgets it.
class LastKey : public QObject {
  public:
    static LastKey& instance()
    {
        static LastKey* watcher = [] {
            auto* created = new LastKey(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(created);
            return created;
        }();
        return *watcher;
    }
    bool wasTab() const { return key_ == Qt::Key_Tab || key_ == Qt::Key_Backtab; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            key_ = static_cast<QKeyEvent*>(event)->key();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            key_ = 0;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    using QObject::QObject;
    int key_ = 0;
};

// A key that types, edits or moves the caret: the operator is at work in the box. Function keys type nothing.
bool worksInBox(const QKeyEvent& key)
{
    return !(key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35) && key.key() != Qt::Key_Escape &&
           !(key.key() >= Qt::Key_Shift && key.key() <= Qt::Key_ScrollLock);
}

} // namespace

bool TypingFocus::filter(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason)
            typing_ = true;
        else if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            typing_ = LastKey::instance().wasTab();
        else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            typing_ = false; // the window coming back (a message box closed) keeps what was
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            typing_ = false;
        break;
    }
    case QEvent::MouseButtonPress:
        typing_ = true;
        break;
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (undoKeyOf(*key) == UndoKey::None)
            break;
        // Taken: the box acts on the press. Left: no box's own handling claims it, so the shortcut runs.
        key->setAccepted(typing_);
        return true;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const UndoKey undoKey = undoKeyOf(*key);
        if (undoKey == UndoKey::None) {
            if (worksInBox(*key))
                typing_ = true;
            break;
        }
        if (typing_) {
            if (undoKey == UndoKey::Undo)
                undoOwnText();
            else
                redoOwnText();
        }
        key->accept();
        return true;
    }
    default:
        break;
    }
    return false;
}

void keepLookWhenGated(QWidget* box)
{
    QPalette palette = QApplication::palette();
    for (const auto role : {QPalette::Base, QPalette::Text, QPalette::Window, QPalette::WindowText, QPalette::Button,
                            QPalette::ButtonText, QPalette::Light, QPalette::Dark, QPalette::Mid, QPalette::Shadow})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    box->setPalette(palette);
}

LineTextBox::LineTextBox(const QString& text, Qt::Alignment alignment, QWidget* parent) : QLineEdit(text, parent)
{
    setAlignment(alignment | Qt::AlignVCenter);
    keepLookWhenGated(this);
    LastKey::instance();
}

bool LineTextBox::event(QEvent* event)
{
    return filter(event) || QLineEdit::event(event);
}

MemoTextBox::MemoTextBox(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepLookWhenGated(this);
    LastKey::instance();
}

bool MemoTextBox::event(QEvent* event)
{
    return filter(event) || QPlainTextEdit::event(event);
}

bool MemoTextBox::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        filter(event);
    return QPlainTextEdit::viewportEvent(event);
}
