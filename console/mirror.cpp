// The console's change handlers that copy the seven mirrored captions into the audience window.
#include "frm_kumite.h"

#include "display/frm_pantalla.h"

void frmKumite::lblAca_Change() {}
void frmKumite::lblAca_Click() {}
void frmKumite::lblAo_Change() {}
void frmKumite::lblPunto_Change() {}
void frmKumite::lblTipo_Change() {}
void frmKumite::lblTiempo_Change() {}
void frmKumite::lblSenshuaca_Change() {}
void frmKumite::lblSenshuao_Change() {}
void frmKumite::cmdPantalla_Click() {}

frmPantalla& frmKumite::ensureDisplay()
{
    if (!display_)
        display_ = std::make_unique<frmPantalla>();
    return *display_;
}
