// The penalty ladders, Hansoku and Shikkaku, and the hand-off of a foul to the fouls dialog.
#include "frm_kumite.h"

#include "console/frm_faltas.h"

void frmKumite::cmdChukokuC1Aka_Click() {}
void frmKumite::cmdKeikokuC1Aka_Click() {}
void frmKumite::cmdHansokuChuiC1Aka_Click() {}
void frmKumite::cmdHansokuC1Aka_Click() {}
void frmKumite::cmdSHIKca1Aka_Click() {}
void frmKumite::cmdChukokuC2Aka_Click() {}
void frmKumite::cmdKeikokuC2Aka_Click() {}
void frmKumite::cmdHansokuChuiC2Aka_Click() {}
void frmKumite::cmdHansokuC2Aka_Click() {}
void frmKumite::cmdSHIKca2Aka_Click() {}
void frmKumite::cmdChukokuC1Ao_Click() {}
void frmKumite::cmdKeikokuC1Ao_Click() {}
void frmKumite::cmdHansokuChuiC1Ao_Click() {}
void frmKumite::cmdHansokuC1Ao_Click() {}
void frmKumite::cmdSHIKca1Ao_Click() {}
void frmKumite::cmdChukokuC2Ao_Click() {}
void frmKumite::cmdKeikokuC2Ao_Click() {}
void frmKumite::cmdHansokuChuiC2Ao_Click() {}
void frmKumite::cmdHansokuC2Ao_Click() {}
void frmKumite::cmdSHIKc2Ao_Click() {}
void frmKumite::cmdFaltaAca_Click() {}
void frmKumite::cmdFaltaAo_Click() {}

frmFaltas& frmKumite::ensureFoulsDialog()
{
    if (!fouls_)
        fouls_ = std::make_unique<frmFaltas>(this);
    return *fouls_;
}
