// One side of the bout, Aka or Ao: its constants and the console controls that hold its part of the bout.
#pragma once

#include "controls/ole_color.h"

#include <QList>
#include <QString>

class Button;
class Frame;
class Label;
class TextBox;

struct Side {
    QString name;          // "AKA" or "AO", as the indicator shows it
    OleColor sideColour;   // lblPunto's colour when this side acts
    OleColor actionColour; // lblTipo's colour when this side acts

    Label* score = nullptr;
    TextBox* log = nullptr;
    Label* senshuMark = nullptr;
    Label* competitor = nullptr;
    Label* club = nullptr;
    Frame* frame = nullptr;
    Button* senshuButton = nullptr;
    TextBox* foulBox = nullptr;
    QList<Button*> penaltyButtons; // the side's ten, category 1 then 2, Chukoku to Shikkaku

    const Side* opponent = nullptr;
};

namespace SideConstants {
inline const QString kAkaName = QStringLiteral("AKA");
inline const QString kAoName = QStringLiteral("AO");
inline constexpr OleColor kAkaSideColour{0x0000FFu};
inline constexpr OleColor kAkaActionColour{0x0000C0u};
inline constexpr OleColor kAoSideColour{0xFF0000u};
inline constexpr OleColor kAoActionColour{0xC00000u};
} // namespace SideConstants
