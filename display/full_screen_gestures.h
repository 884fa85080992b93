// The display's own ways in and out of full screen: F11 and a double-click anywhere toggle it, Esc leaves it.
#pragma once

#include <QObject>

class FullScreen;
class QWidget;

class FullScreenGestures : public QObject {
    Q_OBJECT
public:
    // Binds the keys to the window and watches the window and every control on it for double-clicks.
    FullScreenGestures(QWidget& window, FullScreen& fullScreen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FullScreen& fullScreen_;
};
