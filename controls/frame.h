// A form frame: an etched box with a caption that groups, clips and gates the controls inside it.
#pragma once

#include "ole_color.h"

#include <QGroupBox>

// While a frame is disabled nothing inside it takes the mouse or the keyboard focus (Qt gates its
// children), yet every child keeps its own enabled flag and paints exactly as before: the controls of
// this layer paint from the active palette whatever their container's state.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }

    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor colour);

signals:
    // A click on the frame itself; clicks on the controls inside it stay with those controls.
    void frameClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    OleColor foreColor_ = SystemColour::ButtonText;
};
