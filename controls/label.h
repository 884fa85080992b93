// A form label: caption with a synchronous change notification, exact colours, opaque background, click.
#pragma once

#include "ole_color.h"

#include <QLabel>

class Label : public QLabel {
    Q_OBJECT
public:
    // The design caption is set here, without a change notification: building a window is not a caption write.
    explicit Label(const QString& designCaption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    // Raises changed() before returning, also when the caption is the same as before, so whoever
    // follows the label always sees the latest write.
    void setCaption(const QString& caption);

    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor colour);
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor colour);

    // Text alignment inside the label; the text always stands at the top, as on a form.
    void setHorizontalAlignment(Qt::Alignment alignment);
    Qt::Alignment horizontalAlignment() const { return horizontal_; }
    // A label sized to its text keeps its left edge, its right edge or its centre, by its alignment.
    void setAutoSize(bool on);

    // Off by default. When on, a caption too wide for the label is drawn at the largest whole-pixel font size
    // at which it fits the width, aligned as before, its line centred on the line the full-size text would
    // take; the label keeps its place and size. A caption that fits is drawn in the label's font as always.
    void setShrinkToFit(bool on);
    // The font the caption is drawn in at the label's present size: its own font, or the smaller one.
    QFont drawnFont() const { return fitted().font; }

signals:
    void changed();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToText();

    // The caption as drawn, worked out again only when the caption, the font or the width change.
    struct Fitted {
        QString caption;
        QFont designed;
        int width = -1;
        QFont font;
        int lineShift = 0; // downwards, so the smaller line sits where the full-size line's middle was
    };
    const Fitted& fitted() const;

    OleColor foreColor_ = SystemColour::ButtonText;
    OleColor backColor_ = SystemColour::ButtonFace;
    Qt::Alignment horizontal_ = Qt::AlignLeft;
    bool autoSize_ = false;
    bool shrinkToFit_ = false;
    mutable Fitted fitted_;
};
