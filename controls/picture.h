// A form picture: an image drawn stretched to the control. A missing image leaves the control blank.
// Images made for the control's size (and "@2x" ones for twice the density) are drawn without scaling.
#pragma once

#include <QPixmap>
#include <QWidget>

class Picture : public QWidget {
    Q_OBJECT
  public:
    explicit Picture(const QString& imagePath, QWidget* parent = nullptr);
    bool hasImage() const { return hasImage_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // A click on a picture is a click on the picture, never on the frame behind it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString imagePath_;
    bool hasImage_ = false;
    // Only the image at the size it is drawn is kept, decoded once per size: the emblem's
    // source is 960 x 960 and shown far smaller, in two windows.
    QPixmap drawn_;
};
