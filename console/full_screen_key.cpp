// F11 on the console: the audience window full screen on the projector (shown first if need be), and back.
#include "frm_kumite.h"

#include "display/frm_pantalla.h"
#include "display/full_screen.h"

#include <QGuiApplication>
#include <QShortcut>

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
        // the operator's keys go back to the console at once.
        activateWindow();
    }
}
