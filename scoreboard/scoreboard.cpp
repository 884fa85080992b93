#include "scoreboard.h"

#include "controls/button.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/timer.h"

void announce(const Scoreboard& board, OleColor whoColour, const QString& who, OleColor whatColour,
              const QString& what)
{
    board.lblPunto->setForeColor(whoColour);
    board.lblPunto->setCaption(who);
    board.lblTipo->setForeColor(whatColour);
    board.lblTipo->setCaption(what);
}

void announce(const Scoreboard& board, const Side& side, const QString& what)
{
    announce(board, side.sideColour, side.name, side.actionColour, what);
}

void declareWinner(const Scoreboard& board, const Side& winner)
{
    board.Timer1->setEnabled(false);
    board.cmdIniciar->setCaption(BoutTexts::kDecidedCaption);
    board.cmdIniciar->setBackColor(BoutTexts::kStartColour);
    board.aka.frame->setEnabled(false);
    board.ao.frame->setEnabled(false);
    announce(board, winner, BoutTexts::kNoKachi);
    board.lblComGan->setCaption(winner.competitor->caption());
    board.lblGimGan->setCaption(winner.club->caption());
    board.cmdIniciar->setEnabled(false);
    board.fraResultado->setEnabled(true);
    board.cmdRevision->setVisible(true);
}
