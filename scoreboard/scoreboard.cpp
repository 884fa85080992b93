/*
 * The board writes several handlers share, each a fixed sequence of control setters. announce
 * fills the indicator; declareWinner reuses closeBout and showWinner, then locks the start button,
 * opens the result panel and shows the review button. Each function writes only captions, colours
 * and enabled or visible flags, never reading them back.
 */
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
    // The side's name goes to lblPunto in its side colour, and the action word to lblTipo in its
    // action colour.
    announce(board, side.sideColour, side.name, side.actionColour, what);
}

void setSideFramesEnabled(const Scoreboard& board, bool enabled)
{
    board.aka.frame->setEnabled(enabled);
    board.ao.frame->setEnabled(enabled);
}

void closeBout(const Scoreboard& board)
{
    board.Timer1->setEnabled(false);
    board.cmdIniciar->setCaption(BoutTexts::kDecidedCaption);
    board.cmdIniciar->setBackColor(BoutTexts::kStartColour);
    setSideFramesEnabled(board, false);
}

void showWinner(const Scoreboard& board, const Side& winner)
{
    announce(board, winner, BoutTexts::kNoKachi);
    board.lblComGan->setCaption(winner.competitor->caption());
    board.lblGimGan->setCaption(winner.club->caption());
}

void clearWinner(const Scoreboard& board)
{
    board.lblComGan->setCaption(BoutTexts::kDash);
    board.lblGimGan->setCaption(BoutTexts::kDash);
    // The panel is closed after its fields are emptied: the reverse of declareWinner, which fills
    // them and then opens it.
    board.fraResultado->setEnabled(false);
}

void declareWinner(const Scoreboard& board, const Side& winner)
{
    // Fourteen writes in all: five in closeBout, six in showWinner, then the three below.
    closeBout(board);
    showWinner(board, winner);
    board.cmdIniciar->setEnabled(false);
    board.fraResultado->setEnabled(true);
    board.cmdRevision->setVisible(true);
}
