// The penalty ladders, Hansoku and Shikkaku, and the hand-off of a foul to the fouls dialog.
#include "frm_kumite.h"

#include "console/frm_faltas.h"
#include "controls/button.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/text_box.h"
#include "controls/timer.h"

#include <array>

namespace {

enum class Category { One, Two };
enum class Step { Chukoku, Keikoku, HansokuChui, Hansoku, Shikkaku };

const QString kFoulCaption = QStringLiteral("FALTA");

struct StepLook {
    QString indicator; // lblTipo's text, upper case even where the button's caption is not
    OleColor given;    // the heavier the step, the darker the magenta
};

// In the order of Step.
const std::array<StepLook, 5> kSteps{{
    {QStringLiteral("CHUKOKU"), OleColor{0xFFC0FFu}},
    {QStringLiteral("KEIKOKU"), OleColor{0xFF80FFu}},
    {QStringLiteral("HANSOKU-CHUI"), OleColor{0xFF00FFu}},
    {QStringLiteral("HANSOKU"), OleColor{0xC000C0u}},
    {QStringLiteral("SHIKKAKU"), OleColor{0xC000C0u}},
}};

const StepLook& look(Step step)
{
    return kSteps[static_cast<std::size_t>(step)];
}

struct PenaltyButton {
    Button* frmKumite::*button;
    Side Scoreboard::*side;
    Category category;
    Step step;
    bool keepsSenshuOnWithdrawal = false; // withdrawing leaves the side's senshu mark as it stands
};

constexpr PenaltyButton kPenaltyButtons[] = {
    {&frmKumite::cmdChukokuC1Aka, &Scoreboard::aka, Category::One, Step::Chukoku},
    {&frmKumite::cmdKeikokuC1Aka, &Scoreboard::aka, Category::One, Step::Keikoku},
    {&frmKumite::cmdHansokuChuiC1Aka, &Scoreboard::aka, Category::One, Step::HansokuChui},
    {&frmKumite::cmdHansokuC1Aka, &Scoreboard::aka, Category::One, Step::Hansoku},
    {&frmKumite::cmdSHIKca1Aka, &Scoreboard::aka, Category::One, Step::Shikkaku},
    {&frmKumite::cmdChukokuC2Aka, &Scoreboard::aka, Category::Two, Step::Chukoku},
    {&frmKumite::cmdKeikokuC2Aka, &Scoreboard::aka, Category::Two, Step::Keikoku},
    {&frmKumite::cmdHansokuChuiC2Aka, &Scoreboard::aka, Category::Two, Step::HansokuChui},
    {&frmKumite::cmdHansokuC2Aka, &Scoreboard::aka, Category::Two, Step::Hansoku},
    {&frmKumite::cmdSHIKca2Aka, &Scoreboard::aka, Category::Two, Step::Shikkaku},
    {&frmKumite::cmdChukokuC1Ao, &Scoreboard::ao, Category::One, Step::Chukoku},
    {&frmKumite::cmdKeikokuC1Ao, &Scoreboard::ao, Category::One, Step::Keikoku},
    {&frmKumite::cmdHansokuChuiC1Ao, &Scoreboard::ao, Category::One, Step::HansokuChui},
    {&frmKumite::cmdHansokuC1Ao, &Scoreboard::ao, Category::One, Step::Hansoku},
    {&frmKumite::cmdSHIKca1Ao, &Scoreboard::ao, Category::One, Step::Shikkaku},
    {&frmKumite::cmdChukokuC2Ao, &Scoreboard::ao, Category::Two, Step::Chukoku},
    {.button = &frmKumite::cmdKeikokuC2Ao, .side = &Scoreboard::ao, .category = Category::Two,
     .step = Step::Keikoku, .keepsSenshuOnWithdrawal = true},
    {&frmKumite::cmdHansokuChuiC2Ao, &Scoreboard::ao, Category::Two, Step::HansokuChui},
    {&frmKumite::cmdHansokuC2Ao, &Scoreboard::ao, Category::Two, Step::Hansoku},
    {&frmKumite::cmdSHIKc2Ao, &Scoreboard::ao, Category::Two, Step::Shikkaku},
};

const PenaltyButton& penaltyButton(const frmKumite& console, const Side& side, Category category, Step step)
{
    for (const PenaltyButton& row : kPenaltyButtons)
        if (&(console.board().*row.side) == &side && row.category == category && row.step == step)
            return row;
    qFatal("no penalty button for %s, category %d, step %d", qPrintable(side.name),
           static_cast<int>(category) + 1, static_cast<int>(step));
}

bool isGiven(const Button& button)
{
    return button.backColor() != BoutTexts::kPenaltyNotGiven;
}

void give(const Scoreboard& board, Button& button, const Side& side, Step step)
{
    button.setBackColor(look(step).given);
    announce(board, side, look(step).indicator);
}

// The indicator keeps naming whoever acted last; only its action line is cleared, in the penalised
// side's colour.
void withdraw(const Scoreboard& board, Button& button, const Side& side)
{
    button.setBackColor(BoutTexts::kPenaltyNotGiven);
    board.lblTipo->setForeColor(side.actionColour);
    board.lblTipo->setCaption(BoutTexts::kDash);
}

void toggleLadder(const frmKumite& console, const Side& side, Category category, Step step)
{
    const PenaltyButton& row = penaltyButton(console, side, category, step);
    Button& button = *(console.*row.button);
    const bool withdrawing = isGiven(button);
    if (withdrawing)
        withdraw(console.board(), button, side);
    else
        give(console.board(), button, side, step);
    // Withdrawing a category-2 penalty does not give senshu back: it takes it once more.
    if (category == Category::Two && !(withdrawing && row.keepsSenshuOnWithdrawal))
        side.senshuMark->setCaption(BoutTexts::kNoSenshu);
}

// Undoes the winner declaration, leaving the bout undecided with the clock stopped. "REV", the scores and
// every other mark stay as they are. The declaration stopped the clock, but a review may have let it run
// again since: it stops here, so that the start button's "Iniciar" on green tells the truth.
void reopenBout(const Scoreboard& board, const Side& penalised)
{
    board.Timer1->setEnabled(false);
    board.cmdIniciar->setCaption(BoutTexts::kDecidedCaption);
    board.cmdIniciar->setBackColor(BoutTexts::kStartColour);
    board.cmdIniciar->setEnabled(true);
    setSideFramesEnabled(board, true);
    board.lblPunto->setForeColor(penalised.sideColour);
    board.lblPunto->setCaption(penalised.name);
    clearWinner(board);
}

// Whatever else stands, giving one ends the bout for the opponent and withdrawing one reopens it.
void toggleDisqualified(const frmKumite& console, const Side& side, Category category, Step step)
{
    const Scoreboard& board = console.board();
    Button& button = *(console.*penaltyButton(console, side, category, step).button);
    if (isGiven(button)) {
        withdraw(board, button, side);
        reopenBout(board, side);
    } else {
        give(board, button, side, step);
        declareWinner(board, *side.opponent);
    }
}

// Shown first, so the fields are filled in a dialog the operator already sees; never modal, so the
// console goes on taking clicks.
void handOverFoul(frmFaltas& dialog, const Side& side)
{
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    dialog.txtComp->setText(side.name);
    dialog.lblFalta->setCaption(kFoulCaption);
    dialog.txtFalta->setText(QString());
}

} // namespace

// clang-format off
void frmKumite::cmdChukokuC1Aka_Click() { toggleLadder(*this, aka(), Category::One, Step::Chukoku); }
void frmKumite::cmdKeikokuC1Aka_Click() { toggleLadder(*this, aka(), Category::One, Step::Keikoku); }
void frmKumite::cmdHansokuChuiC1Aka_Click() { toggleLadder(*this, aka(), Category::One, Step::HansokuChui); }
void frmKumite::cmdHansokuC1Aka_Click() { toggleDisqualified(*this, aka(), Category::One, Step::Hansoku); }
void frmKumite::cmdSHIKca1Aka_Click() { toggleDisqualified(*this, aka(), Category::One, Step::Shikkaku); }
void frmKumite::cmdChukokuC2Aka_Click() { toggleLadder(*this, aka(), Category::Two, Step::Chukoku); }
void frmKumite::cmdKeikokuC2Aka_Click() { toggleLadder(*this, aka(), Category::Two, Step::Keikoku); }
void frmKumite::cmdHansokuChuiC2Aka_Click() { toggleLadder(*this, aka(), Category::Two, Step::HansokuChui); }
void frmKumite::cmdHansokuC2Aka_Click() { toggleDisqualified(*this, aka(), Category::Two, Step::Hansoku); }
void frmKumite::cmdSHIKca2Aka_Click() { toggleDisqualified(*this, aka(), Category::Two, Step::Shikkaku); }
void frmKumite::cmdChukokuC1Ao_Click() { toggleLadder(*this, ao(), Category::One, Step::Chukoku); }
void frmKumite::cmdKeikokuC1Ao_Click() { toggleLadder(*this, ao(), Category::One, Step::Keikoku); }
void frmKumite::cmdHansokuChuiC1Ao_Click() { toggleLadder(*this, ao(), Category::One, Step::HansokuChui); }
void frmKumite::cmdHansokuC1Ao_Click() { toggleDisqualified(*this, ao(), Category::One, Step::Hansoku); }
void frmKumite::cmdSHIKca1Ao_Click() { toggleDisqualified(*this, ao(), Category::One, Step::Shikkaku); }
void frmKumite::cmdChukokuC2Ao_Click() { toggleLadder(*this, ao(), Category::Two, Step::Chukoku); }
void frmKumite::cmdKeikokuC2Ao_Click() { toggleLadder(*this, ao(), Category::Two, Step::Keikoku); }
void frmKumite::cmdHansokuChuiC2Ao_Click() { toggleLadder(*this, ao(), Category::Two, Step::HansokuChui); }
void frmKumite::cmdHansokuC2Ao_Click() { toggleDisqualified(*this, ao(), Category::Two, Step::Hansoku); }
void frmKumite::cmdSHIKc2Ao_Click() { toggleDisqualified(*this, ao(), Category::Two, Step::Shikkaku); }
void frmKumite::cmdFaltaAca_Click() { handOverFoul(ensureFoulsDialog(), aka()); }
void frmKumite::cmdFaltaAo_Click() { handOverFoul(ensureFoulsDialog(), ao()); }
// clang-format on

frmFaltas& frmKumite::ensureFoulsDialog()
{
    if (!fouls_)
        fouls_ = std::make_unique<frmFaltas>(this);
    return *fouls_;
}
