// The console reset for the next bout, and the review request.
#include "frm_kumite.h"

void frmKumite::Command1_Click() {}
void frmKumite::cmdFinalizar_Click() {}
void frmKumite::cmdRevision_Click() {}
