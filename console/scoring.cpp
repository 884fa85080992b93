// Points, cancelling the last point, and senshu.
#include "frm_kumite.h"

void frmKumite::cmdAcaYuko_Click() {}
void frmKumite::cmdAcaWazaAri_Click() {}
void frmKumite::cmdAcaIppon_Click() {}
void frmKumite::cmdAoYuko_Click() {}
void frmKumite::cmdAoWazaAri_Click() {}
void frmKumite::cmdAoIppon_Click() {}
void frmKumite::cmdAnularAca_Click() {}
void frmKumite::cmdAnularAo_Click() {}
void frmKumite::cmdSenshuaca_Click() {}
void frmKumite::cmdSenshuao_Click() {}
