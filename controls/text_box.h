// A form text box: single-line (QLineEdit) or multi-line (QPlainTextEdit), with text() and setText().
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

class TextBox {
public:
    virtual ~TextBox() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    // Scrolls to the end of the text, where the caret goes; the text stays as it is.
    virtual void showEnd() = 0;
    virtual QWidget* widget() = 0;
};

class LineTextBox : public QLineEdit, public TextBox {
    Q_OBJECT
public:
    LineTextBox(const QString& text, Qt::Alignment alignment, QWidget* parent = nullptr);
    QString text() const override { return QLineEdit::text(); }
    void setText(const QString& text) override { QLineEdit::setText(text); }
    void showEnd() override { end(false); }
    QWidget* widget() override { return this; }
};

// Wraps its text inside the box. Tab moves the focus on, as from every other text box of a form.
class MemoTextBox : public QPlainTextEdit, public TextBox {
    Q_OBJECT
public:
    explicit MemoTextBox(const QString& text, QWidget* parent = nullptr);
    QString text() const override { return toPlainText(); }
    void setText(const QString& text) override { setPlainText(text); }
    void showEnd() override { moveCursor(QTextCursor::End); }
    QWidget* widget() override { return this; }
};

// Text boxes look the same inside a disabled frame as outside it.
void keepLookWhenGated(QWidget* box);
