// The console's change handlers that copy the seven mirrored captions into the audience window.
#include "frm_kumite.h"

#include "controls/label.h"
#include "display/frm_pantalla.h"

namespace {

// Only the caption travels: the display keeps its own colours and state.
void mirror(frmPantalla& display, const Label& field)
{
    display.mirrorOf(field.objectName())->setCaption(field.caption());
}

} // namespace

void frmKumite::lblAca_Change() { mirror(ensureDisplay(), *lblAca); }
void frmKumite::lblAca_Click() { mirror(ensureDisplay(), *lblAca); }
void frmKumite::lblAo_Change() { mirror(ensureDisplay(), *lblAo); }
void frmKumite::lblPunto_Change() { mirror(ensureDisplay(), *lblPunto); }
void frmKumite::lblTipo_Change() { mirror(ensureDisplay(), *lblTipo); }
void frmKumite::lblTiempo_Change() { mirror(ensureDisplay(), *lblTiempo); }
void frmKumite::lblSenshuaca_Change() { mirror(ensureDisplay(), *lblSenshuaca); }
void frmKumite::lblSenshuao_Change() { mirror(ensureDisplay(), *lblSenshuao); }

void frmKumite::cmdPantalla_Click()
{
    frmPantalla& display = ensureDisplay();
    // The operator minimises the display rather than closing it (closing ends the application), so the
    // button brings a minimised display back as well as showing and activating it.
    display.setWindowState(display.windowState() & ~Qt::WindowMinimized);
    display.show();
    display.raise();
    display.activateWindow();
}

frmPantalla& frmKumite::ensureDisplay()
{
    // Created hidden and without an owner: it becomes an independent top-level window when shown.
    if (!display_) {
        display_ = std::make_unique<frmPantalla>();
        // Shown, it leaves the keyboard where it is: sent to the projector it needs none, and activating it there
        // would take the operator's keys away from the console. Whoever gives it the keyboard activates it.
        display_->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    return *display_;
}
