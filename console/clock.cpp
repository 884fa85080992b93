// The match clock's tick, the start/stop button with the end-of-bout decision, and setting the bout time.
#include "frm_kumite.h"

#include "controls/button.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/message_box.h"
#include "controls/text_box.h"
#include "controls/timer.h"
#include "scoreboard/clock_text.h"
#include "scoreboard/number_text.h"

namespace {
// The clock's notices on the indicator, in its neutral colour.
const QString kWarning = QStringLiteral("ATOSHI BARAKU");
const QString kTimeUp = QStringLiteral("TIEMPO");
const QString kFinished = QStringLiteral("FINALIZADO");
const QString kJudgesDecide = QStringLiteral("HANTEI");

// The start/stop button: its caption is the bout's state, its first letter the next click's meaning.
inline constexpr OleColor kRunningColour{0x00C0C0u}; // dark yellow: the clock runs or has run out
const QString kRunningCaption = QStringLiteral("YAME !!!");
const QString kPausedCaption = QStringLiteral("TSUZUKETE");
const QString kTimeUpCaption = QStringLiteral("FIN");

const QString kBadTimeText = QStringLiteral("ERROR EN ASIGNACION DE VALORES");
const QString kBadTimeTitle = QStringLiteral("ERROR");
const QString kNoStep = QStringLiteral("0");
const QString kNoSeconds = QStringLiteral("00"); // where "-" stops within the minute

bool captionStartsWith(const Button& button, char16_t letter)
{
    return button.caption().startsWith(QChar(letter));
}

// Colours before captions, so the display's colour rule sees both colours when the captions change.
void showClockNotice(const Scoreboard& board, const QString& who, const QString& what)
{
    board.lblPunto->setForeColor(BoutTexts::kNeutralColour);
    board.lblTipo->setForeColor(BoutTexts::kNeutralColour);
    board.lblPunto->setCaption(who);
    board.lblTipo->setCaption(what);
}

void startClock(frmKumite& console)
{
    setSideFramesEnabled(console.board(), false);
    console.Timer1->setEnabled(true);
    console.fraTiempo->setEnabled(false);
    console.cmdIniciar->setCaption(kRunningCaption);
    console.cmdIniciar->setBackColor(kRunningColour);
}

void pauseClock(frmKumite& console)
{
    console.Timer1->setEnabled(false);
    console.cmdIniciar->setCaption(kPausedCaption);
    console.cmdIniciar->setBackColor(BoutTexts::kStartColour);
    setSideFramesEnabled(console.board(), true);
}

bool holdsSenshu(const Side& side)
{
    return side.senshuMark->caption() == BoutTexts::kSenshu;
}

// Unlike the winner declaration, a level score fills no winner panel, even when senshu names the winner.
void decideBout(const Scoreboard& board)
{
    closeBout(board);
    const double aka = readNumber(board.aka.score->caption());
    const double ao = readNumber(board.ao.score->caption());
    if (aka > ao)
        showWinner(board, board.aka);
    if (ao > aka)
        showWinner(board, board.ao);
    board.fraResultado->setEnabled(true);
    if (aka == ao) {
        // Three independent tests: a mark that is neither "SENSHU" nor empty leaves the indicator alone.
        if (holdsSenshu(board.ao))
            announce(board, board.ao, BoutTexts::kNoKachi);
        if (holdsSenshu(board.aka))
            announce(board, board.aka, BoutTexts::kNoKachi);
        if (board.aka.senshuMark->caption().isEmpty() && board.ao.senshuMark->caption().isEmpty())
            announce(board, BoutTexts::kNeutralColour, kJudgesDecide, BoutTexts::kNeutralColour, BoutTexts::kDash);
        board.fraResultado->setEnabled(false);
    }
    board.cmdIniciar->setEnabled(false);
    board.cmdRevision->setVisible(true);
}

void refuseTime(const frmKumite& console)
{
    console.messages().show(kBadTimeText, kBadTimeTitle, MessageBox::Icon::Critical);
}

// The clock text cut before its seconds: the minutes with the colon, and the whole seconds field after the
// colon, whatever the lengths of the two fields, so that "+" takes "00:59" to "00:116" and "-" brings it back.
// A text without a colon is cut as "mm:ss" would be: its first three characters, and the two after them.
struct ClockFields {
    QString minutesAndColon;
    QString seconds;
};

ClockFields cutBeforeSeconds(const QString& clock)
{
    const qsizetype colon = clock.indexOf(u':');
    if (colon < 0)
        return {clock.left(3), clock.mid(3, 2)};
    return {clock.left(colon + 1), clock.mid(colon + 1)};
}

// The step moves only the clock's seconds: they never carry into the minutes or borrow from them.
void stepSeconds(frmKumite& console, int direction)
{
    const double step = readNumber(console.txtSeg->text());
    if (step < 1 || step > 59) {
        refuseTime(console);
        console.txtSeg->setText(kNoStep);
        return;
    }
    const ClockFields clock = cutBeforeSeconds(console.lblTiempo->caption());
    QString seconds = writeNumber(readNumber(clock.seconds) + direction * step);
    if (seconds.size() < 2)
        seconds.prepend(u'0');
    if (direction < 0 && seconds.startsWith(u'-'))
        seconds = kNoSeconds;
    console.lblTiempo->setCaption(clock.minutesAndColon + seconds);
}
} // namespace

void frmKumite::Timer1_Timer()
{
    // A text the countdown cannot read stays as it is; the clock keeps ticking until someone mends it.
    const std::optional<ClockStep> next = countDownOneSecond(lblTiempo->caption());
    if (!next)
        return;
    lblTiempo->setCaption(next->clock);
    if (next->warning)
        showClockNotice(board(), BoutTexts::kDash, kWarning);
    if (next->timeUp) {
        Timer1->setEnabled(false);
        cmdIniciar->setCaption(kTimeUpCaption);
        showClockNotice(board(), kTimeUp, kFinished);
        setSideFramesEnabled(board(), true);
    }
}

bool frmKumite::nextStartClickPauses() const { return captionStartsWith(*cmdIniciar, u'Y'); }
bool frmKumite::nextStartClickDecides() const { return captionStartsWith(*cmdIniciar, u'F'); }

void frmKumite::cmdIniciar_Click()
{
    if (captionStartsWith(*cmdIniciar, u'I') || captionStartsWith(*cmdIniciar, u'T'))
        startClock(*this);
    else if (nextStartClickPauses())
        pauseClock(*this);
    // Read again: the captions written above begin with "Y" and "T", so no click both starts and decides.
    if (nextStartClickDecides())
        decideBout(board());
}

void frmKumite::cmdOki_Click()
{
    const QString minutes = txtMin->text();
    const QString seconds = txtSegus->text();
    if (!(readNumber(minutes) > 0) || readNumber(seconds) >= 60) {
        refuseTime(*this);
        return;
    }
    if (!seconds.startsWith(u'-') && seconds.size() == 2 && minutes.size() == 2) {
        lblTiempo->setCaption(minutes + u':' + seconds);
        Timer1->restartInterval(); // a new bout time begins on a full second
    } else
        refuseTime(*this);
}

void frmKumite::cmdPlus_Click() { stepSeconds(*this, +1); }
void frmKumite::cmdMinus_Click() { stepSeconds(*this, -1); }
