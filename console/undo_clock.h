// The clock as an undo puts it back: its text and the part of a second the timer has left, as fight time.
#pragma once

#include <QString>

#include <chrono>
#include <optional>

struct ClockReading {
    QString text;                  // lblTiempo's caption
    std::chrono::nanoseconds left; // what Timer1 has left of the second in progress
};

// Fight time as whole seconds and a part of a second, so a clock of any number of minutes it can hold fits.
struct FightTime {
    qint64 seconds = 0;
    std::chrono::nanoseconds part{}; // in [0, 1 s)
};

// The fight time left on the clock: the text's seconds (minutes * 60 + seconds) less the second in progress, plus
// what is left of that second. "00:54" with 300 ms left to its next tick has 53.3 s to fight. None for a text
// the countdown cannot read, or with more than 15 digits to a field (no bout lasts that long; past it the sum
// would not fit).
std::optional<FightTime> fightTimeLeft(const ClockReading& clock);

// The time less what has been fought since, never below nothing.
FightTime lessFought(FightTime time, std::chrono::nanoseconds fought);

// The clock that has that fight time left: the text "mm:ss" (more minute digits past 99) of the second in
// progress, and the part of it left. No time at all reads "00:00" with a whole second, as "-" leaves the clock.
ClockReading clockWithFightTime(FightTime time);
