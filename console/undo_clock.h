// The clock as an undo puts it back: its text and the part of a second the timer has left, as fight time.
#pragma once

#include <QString>

#include <chrono>
#include <optional>

struct ClockReading {
    QString text;                  // lblTiempo's caption
    std::chrono::nanoseconds left; // what Timer1 has left of the second in progress
};

// The fight time left on the clock: the text's seconds (minutes * 60 + seconds) less the second in progress, plus
// what is left of that second. "00:54" with 300 ms left to its next tick has 53.3 s to fight. None for a text
// the countdown cannot read, or one too long to be a bout's time.
std::optional<std::chrono::nanoseconds> fightTimeLeft(const ClockReading& clock);

// The clock that has `fightTime` left: the text "mm:ss" (more minute digits past 99) of the second in progress,
// and the part of it left. No time at all reads "00:00" with a whole second, as "-" leaves the clock at zero.
ClockReading clockWithFightTime(std::chrono::nanoseconds fightTime);
