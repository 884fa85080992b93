// The three scoring awards: their points, the entry each leaves in a side's point log, the indicator's word.
#pragma once

#include <QStringView>
#include <array>

struct Award {
    int points;
    QStringView logEntry;  // appended to the side's point log
    QStringView indicator; // lblTipo's caption when it is given

    // A cancel knows the last award only by the log's last character, and removes this many characters.
    constexpr QChar lastLetter() const { return logEntry.back(); }
    constexpr qsizetype entryLength() const { return logEntry.size(); }
};

namespace Awards {
inline constexpr std::array<Award, 3> kAll{{
    {1, u" / YUKO", u"YUKO"},
    {2, u" / WAZA-ARI", u"WAZA-ARI"},
    {3, u" / IPPON", u"IPPON"},
}};
inline constexpr const Award& kYuko = kAll[0];
inline constexpr const Award& kWazaAri = kAll[1];
inline constexpr const Award& kIppon = kAll[2];
} // namespace Awards

// The award whose log entry ends in that character, or null: the cancel's only way to tell them apart.
constexpr const Award* awardEndingIn(QChar letter)
{
    for (const Award& award : Awards::kAll)
        if (award.lastLetter() == letter)
            return &award;
    return nullptr;
}

static_assert(awardEndingIn(Awards::kYuko.lastLetter()) == &Awards::kYuko &&
                  awardEndingIn(Awards::kWazaAri.lastLetter()) == &Awards::kWazaAri &&
                  awardEndingIn(Awards::kIppon.lastLetter()) == &Awards::kIppon,
              "every log entry must end in a letter of its own, or a cancel takes back the wrong award");
