// A form text box: single-line (QLineEdit) or multi-line (QPlainTextEdit), with text() and setText().
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

class QEvent;

// Whether the operator is typing in a box, which decides who takes the undo keys there.
//
// Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z for redo, are a box's own on every platform while the operator is typing in
// it: focus brought there by the operator (a click, Tab or Shift+Tab) or a key typed there. A box keeps the keys
// then even with nothing of its own to undo, so a Ctrl+Z too many in a box never reaches the bout. A box the
// program handed the focus to (a button that was disabled passes it on) is not being typed in: the keys go on to
// the window's shortcuts, as if the box did not have the focus.
class TypingFocus {
  public:
    // The box's events, before its own handling. True when the event is dealt with here.
    bool filter(QEvent* event);
    bool typing() const { return typing_; }

    virtual ~TypingFocus() = default;

  protected:
    virtual void undoOwnText() = 0;
    virtual void redoOwnText() = 0;

  private:
    bool typing_ = false;
};

class TextBox {
  public:
    virtual ~TextBox() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    // Scrolls to the end of the text, where the caret goes; the text stays as it is.
    virtual void showEnd() = 0;
    virtual QWidget* widget() = 0;
    // Whether the operator is typing in the box (see TypingFocus).
    virtual bool operatorTyping() const = 0;
};

class LineTextBox : public QLineEdit, public TextBox, private TypingFocus {
    Q_OBJECT
  public:
    LineTextBox(const QString& text, Qt::Alignment alignment, QWidget* parent = nullptr);
    QString text() const override { return QLineEdit::text(); }
    void setText(const QString& text) override { QLineEdit::setText(text); }
    void showEnd() override { end(false); }
    QWidget* widget() override { return this; }
    bool operatorTyping() const override { return typing(); }

  protected:
    bool event(QEvent* event) override;

  private:
    void undoOwnText() override { undo(); }
    void redoOwnText() override { redo(); }
};

// Wraps its text inside the box. Tab moves the focus on, as from every other text box of a form.
class MemoTextBox : public QPlainTextEdit, public TextBox, private TypingFocus {
    Q_OBJECT
  public:
    explicit MemoTextBox(const QString& text, QWidget* parent = nullptr);
    QString text() const override { return toPlainText(); }
    void setText(const QString& text) override { setPlainText(text); }
    void showEnd() override { moveCursor(QTextCursor::End); }
    QWidget* widget() override { return this; }
    bool operatorTyping() const override { return typing(); }

  protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override; // the mouse reaches the box's text area, not the box

  private:
    void undoOwnText() override { undo(); }
    void redoOwnText() override { redo(); }
};

// Text boxes look the same inside a disabled frame as outside it.
void keepLookWhenGated(QWidget* box);
