// The match clock's tick, the start/stop button with the end-of-bout decision, and setting the bout time.
#include "frm_kumite.h"

void frmKumite::Timer1_Timer() {}
void frmKumite::cmdIniciar_Click() {}
void frmKumite::cmdOki_Click() {}
void frmKumite::cmdPlus_Click() {}
void frmKumite::cmdMinus_Click() {}
