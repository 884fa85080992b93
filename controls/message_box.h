// The one way handlers show a modal message: an icon, a text, a title and a single OK button.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

class MessageBox {
public:
    enum class Icon { Information, Critical, Exclamation };
    virtual ~MessageBox() = default;
    // Returns when the operator has closed the box.
    virtual void show(const QString& text, const QString& title, Icon icon) = 0;
};

// The application's box: a real QMessageBox, modal to its parent window.
class ModalMessageBox : public MessageBox {
public:
    explicit ModalMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    // The window the box is modal to and centred on.
    void setParent(QWidget* parent) { parent_ = parent; }
    void show(const QString& text, const QString& title, Icon icon) override;

private:
    QWidget* parent_;
};

// For tests and the random-sequence run: notes what was shown and returns at once, as if OK were clicked.
class RecordingMessageBox : public MessageBox {
public:
    struct Shown {
        QString text;
        QString title;
        Icon icon;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    void show(const QString& text, const QString& title, Icon icon) override;

    QList<Shown> shown;
    // Runs while the box is "open", before show() returns: lets a test see the state at that moment.
    std::function<void(const Shown&)> whileOpen;
};
