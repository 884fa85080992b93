// A form command button: caption, an exact background colour in the coloured style, Enter clicks it.
#pragma once

#include "ole_color.h"

#include <QPushButton>

class Button : public QPushButton {
    Q_OBJECT
public:
    enum class Style { Plain, Coloured };

    Button(const QString& caption, Style style, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    // The value written is the value read back, system colours included; only painting resolves it.
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor colour);

    bool isColoured() const { return style_ == Style::Coloured; }
    // The button's own enabled flag, whatever the frame around it says.
    bool ownEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Style style_;
    OleColor backColor_ = SystemColour::ButtonFace;
};
