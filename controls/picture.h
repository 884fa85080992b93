// A form picture: an image drawn scaled to the control. A missing image leaves the control blank.
#pragma once

#include <QPixmap>
#include <QWidget>

class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(const QString& imagePath, QWidget* parent = nullptr);
    bool hasImage() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click on a picture is a click on the picture, never on the frame behind it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap image_;
};
