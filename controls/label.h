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
    // A label sized to its text keeps its left edge, its right edge or its centre, by its alignment.
    void setAutoSize(bool on);

signals:
    void changed();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToText();

    OleColor foreColor_ = SystemColour::ButtonText;
    OleColor backColor_ = SystemColour::ButtonFace;
    Qt::Alignment horizontal_ = Qt::AlignLeft;
    bool autoSize_ = false;
};
