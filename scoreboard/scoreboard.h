// The console fields that hold a bout, and the writes several handlers share: the indicator and the winner.
#pragma once

#include "side.h"

class Timer;

// Each side knows its opponent by address, so a board is filled in place and never copied.
struct Scoreboard {
    Scoreboard() = default;
    Scoreboard(const Scoreboard&) = delete;
    Scoreboard& operator=(const Scoreboard&) = delete;

    Side aka;
    Side ao;

    Timer* Timer1 = nullptr;
    Button* cmdIniciar = nullptr;
    Label* lblPunto = nullptr;
    Label* lblTipo = nullptr;
    Label* lblComGan = nullptr;
    Label* lblGimGan = nullptr;
    Frame* fraResultado = nullptr;
    Button* cmdRevision = nullptr;
};

namespace BoutTexts {
inline const QString kNoKachi = QStringLiteral("NO KACHI");
inline const QString kSenshu = QStringLiteral("SENSHU"); // the senshu mark of the side that holds it
inline const QString kDecidedCaption = QStringLiteral("Iniciar");
inline constexpr OleColor kStartColour{0x00C000u}; // green: the clock stands still
inline const QString kDash = QStringLiteral("-"); // an indicator line or winner field that holds nothing
inline const QString kNoSenshu;                   // the senshu mark of a side without it
inline constexpr OleColor kNeutralColour = SystemColour::ButtonText; // the indicator when no side acts
// A penalty's only record is its button's background: the face means not given, any other colour given.
inline constexpr OleColor kPenaltyNotGiven = SystemColour::ButtonFace;
} // namespace BoutTexts

// The last-action indicator, written who first, then what: colour and caption of lblPunto, then of lblTipo.
void announce(const Scoreboard& board, OleColor whoColour, const QString& who, OleColor whatColour,
              const QString& what);
// The same for an action of one side, in that side's colours.
void announce(const Scoreboard& board, const Side& side, const QString& what);

// Both side frames, Aka's first, then Ao's.
void setSideFramesEnabled(const Scoreboard& board, bool enabled);
// How every bout ends: the clock stops, the start button reads "Iniciar" on green, both side frames close.
void closeBout(const Scoreboard& board);
// The winner on the indicator and in the winner panel: "NO KACHI" in the side's colours, then its
// competitor and club.
void showWinner(const Scoreboard& board, const Side& winner);
// The winner panel emptied and closed: competitor, club, then the panel.
void clearWinner(const Scoreboard& board);

// Ends the bout with the winner: fourteen writes in a fixed order. Checks nothing; running it twice
// leaves the same fields as running it once.
void declareWinner(const Scoreboard& board, const Side& winner);
