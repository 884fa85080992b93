// The console reset for the next bout, and the review request.
#include "frm_kumite.h"

#include "controls/button.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/message_box.h"
#include "controls/text_box.h"
#include "controls/timer.h"
#include "scoreboard/number_text.h"

namespace {

const QString kReviewText = QStringLiteral("Ha solicitado revision de los puntos de la pelea");
const QString kReviewTitle = QStringLiteral("Puntos");

// Every write in a fixed order: the display follows the mirrored captions as they are written.
// Whether the clock runs, the start/stop button's caption and colour and the side frames are left as they are.
void resetConsole(const frmKumite& console)
{
    const Side& aka = console.aka();
    const Side& ao = console.ao();
    clearWinner(console.board());
    console.cmdIniciar->setEnabled(true);
    for (const Side* side : {&aka, &ao})
        side->score->setCaption(writeNumber(0));
    announce(console.board(), BoutTexts::kNeutralColour, BoutTexts::kDash, BoutTexts::kNeutralColour,
             BoutTexts::kDash);
    for (const Side* side : {&aka, &ao}) {
        side->log->setText(QString());
        side->foulBox->setText(QString());
    }
    console.cmdRevision->setVisible(false);
    console.fraTiempo->setEnabled(true);
    // The typed bout time as it stands, unchecked: the tick copes with whatever the boxes hold.
    console.lblTiempo->setCaption(console.txtMin->text() + u':' + console.txtSegus->text());
    console.Timer1->restartInterval(); // a new bout time begins on a full second
    for (const Side* side : {&aka, &ao})
        for (Button* penalty : side->penaltyButtons)
            penalty->setBackColor(BoutTexts::kPenaltyNotGiven);
    for (const Side* side : {&ao, &aka})
        side->senshuMark->setCaption(BoutTexts::kNoSenshu);
}

} // namespace

void frmKumite::Command1_Click() { resetConsole(*this); }
void frmKumite::cmdFinalizar_Click() { resetConsole(*this); }

void frmKumite::cmdRevision_Click()
{
    messages().show(kReviewText, kReviewTitle, MessageBox::Icon::Exclamation);
    // Only once the operator has closed the box does the bout reopen.
    cmdIniciar->setEnabled(true);
    setSideFramesEnabled(board(), true);
}
