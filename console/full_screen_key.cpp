// F11 on the console: the audience window full screen on the projector (shown first if need be), and back.
#include "frm_kumite.h"

#include "display/frm_pantalla.h"
#include "display/full_screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>

namespace {

// The operator's keys stay on the console while the display goes full screen on the other monitor. A window
// manager may hand a window that goes full screen the keyboard after the console has asked for it back (openbox
// does so with Wine's windows, and with a display shown before F11): whenever the display takes it so, the
// console takes it back. The operator's own choice ends the watch: a click anywhere ("Activar Pantalla", the
// display itself) or a key that is not the bout's (Space or Enter on a button, typing); the function keys and Esc
// are the bout's, meant for the console.
class KeysStayWithConsole : public QObject {
  public:
    KeysStayWithConsole(QWidget& console, frmPantalla& display)
        : QObject(&display), console_(&console), display_(&display)
    {
        setObjectName(kName);
        QCoreApplication::instance()->installEventFilter(this);
    }
    static constexpr const char* kName = "keysStayWithConsole";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (ended_)
            return false;
        switch (event->type()) {
        case QEvent::WindowActivate:
            if (watched != display_)
                break;
            // Asked for once the window system has done with the display's activation, and only if no click
            // (the operator's own, which activated it) has come since.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!ended_ && console_)
                        console_->activateWindow();
                },
                Qt::QueuedConnection);
            break;
        case QEvent::KeyPress:
            if (!forTheConsole(static_cast<const QKeyEvent&>(*event)))
                end();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            end();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    static bool forTheConsole(const QKeyEvent& key)
    {
        return (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12) || key.key() == Qt::Key_Escape;
    }
    void end()
    {
        ended_ = true;
        deleteLater();
    }

    QPointer<QWidget> console_;
    QWidget* display_;
    bool ended_ = false;
};

} // namespace

void frmKumite::bindFullScreenKey()
{
    // Wherever the focus is inside the console; a held key acts once.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F11), this, this, &frmKumite::toggleDisplayFullScreen);
    key->setObjectName(QStringLiteral("displayFullScreenKey"));
    key->setAutoRepeat(false);
}

void frmKumite::toggleDisplayFullScreen()
{
    frmPantalla& display = ensureDisplay();
    FullScreen& fullScreen = display.fullScreen();
    // As F11 on the display itself: out of full screen again, so the operator need not reach for the projector.
    // A minimised display is out of the audience's sight: F11 brings it back full screen.
    if (fullScreen.isActive() && !display.isMinimized()) {
        fullScreen.leave();
        return;
    }
    // The display is shown without taking the keyboard (see ensureDisplay), so the console keeps it.
    fullScreen.enter(fullScreen.monitorBeside(*this));
    if (QGuiApplication::screens().size() < 2) {
        // The only monitor: the display covers the console, so it takes the keyboard and Esc gives the console back.
        display.raise();
        display.activateWindow();
    } else {
        // Some window managers (openbox) give a shown window that goes full screen the keyboard all the same:
        // the operator's keys go back to the console at once, and again should the display take them late.
        activateWindow();
        delete display.findChild<QObject*>(QLatin1String(KeysStayWithConsole::kName), Qt::FindDirectChildrenOnly);
        new KeysStayWithConsole(*this, display);
    }
}
