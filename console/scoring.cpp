// Points, cancelling the last point, and senshu.
#include "frm_kumite.h"

#include "controls/label.h"
#include "controls/message_box.h"
#include "controls/text_box.h"
#include "scoreboard/awards.h"
#include "scoreboard/number_text.h"

#include <algorithm>

namespace {

constexpr double kWinningLead = 8; // a lead of exactly 8 already ends the bout
const QString kNoPointsText = QStringLiteral(" AUN NO HA GENERADO PUNTOS"); // after the side name
const QString kNoPointsTitle = QStringLiteral(" NO TIENE PUNTOS");          // after the side name

// Every write of a point log by a point or a cancel: the box then shows its end, where the newest entry
// stands, the one a cancel takes back. What the operator types is left where they put it.
void writeLog(const Side& side, const QString& log)
{
    side.log->setText(log);
    side.log->showEnd();
}

void addToScore(const Side& side, double points)
{
    side.score->setCaption(writeNumber(readNumber(side.score->caption()) + points));
}

void awardPoint(const Scoreboard& board, const Side& side, const Award& award)
{
    addToScore(side, award.points);
    writeLog(side, side.log->text().append(award.logEntry));
    announce(board, side, award.indicator.toString());
    // The fields are the only record of the scores, so both are read back; the opponent's first.
    const double opponentScore = readNumber(side.opponent->score->caption());
    const double lead = readNumber(side.score->caption()) - opponentScore;
    if (lead >= kWinningLead)
        declareWinner(board, side);
}

void cancelLastPoint(const Side& side, MessageBox& messages)
{
    const QString log = side.log->text();
    if (log.isEmpty()) {
        messages.show(side.name + kNoPointsText, side.name + kNoPointsTitle, MessageBox::Icon::Information);
        return;
    }
    const Award* last = awardEndingIn(log.back());
    if (!last)
        return; // typed by the operator: not an entry this console wrote, so left alone
    // The operator can type a log that ends in an entry's letter yet is shorter than the entry. The
    // trailing entry is removed, as much of it as there is, and its points with it, as for a whole one.
    writeLog(side, log.first(std::max<qsizetype>(0, log.size() - last->entryLength())));
    addToScore(side, -last->points);
}

void giveSenshu(const Side& side)
{
    side.opponent->senshuMark->setCaption(BoutTexts::kNoSenshu);
    side.senshuMark->setCaption(BoutTexts::kSenshu);
}

} // namespace

void frmKumite::cmdAcaYuko_Click() { awardPoint(board(), aka(), Awards::kYuko); }
void frmKumite::cmdAcaWazaAri_Click() { awardPoint(board(), aka(), Awards::kWazaAri); }
void frmKumite::cmdAcaIppon_Click() { awardPoint(board(), aka(), Awards::kIppon); }
void frmKumite::cmdAoYuko_Click() { awardPoint(board(), ao(), Awards::kYuko); }
void frmKumite::cmdAoWazaAri_Click() { awardPoint(board(), ao(), Awards::kWazaAri); }
void frmKumite::cmdAoIppon_Click() { awardPoint(board(), ao(), Awards::kIppon); }
void frmKumite::cmdAnularAca_Click() { cancelLastPoint(aka(), messages()); }
void frmKumite::cmdAnularAo_Click() { cancelLastPoint(ao(), messages()); }
void frmKumite::cmdSenshuaca_Click() { giveSenshu(aka()); }
void frmKumite::cmdSenshuao_Click() { giveSenshu(ao()); }
