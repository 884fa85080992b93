// The clock text "mm:ss" and its countdown by one second.
#pragma once

#include <QString>
#include <optional>

// The clock one second on, and what that second means for the bout.
struct ClockStep {
    QString clock;        // the new clock text, in the form of the old one
    bool warning = false; // 15 seconds are left
    bool timeUp = false;  // both fields have reached zero

    // The step as the time of day "hh:mm:ss" the countdown reads a valid text as: "00:" and the new text.
    QString timeOfDay() const { return QStringLiteral("00:") + clock; }
};

// One second off the clock text.
//
// A valid clock text (minutes and seconds 00 to 59) is read with "00:" in front as a time of day and one
// second is taken off it; "00:00" gives minus one second, written by its magnitude, "00:00:01". The warning
// is the step that lands on "00:00:15", time up the one that lands on "00:00:00".
//
// Every other text of ASCII digits, one colon and ASCII digits (at least one on each side) counts down the
// same way, field by field: the seconds go down by one, or, at zero, borrow a minute and become 59; both at
// zero give a seconds field of 1. Each field keeps its number of digits, padded with zeros, and only grows
// when 59 does not fit ("01:65" -> "01:64", "61:00" -> "60:59", "2:00" -> "1:59", "1:0" -> "0:59",
// "100:00" -> "099:59"). So such a bout lasts exactly minutes * 60 + seconds, the minutes never grow, and it
// warns at 15 seconds left and ends when both fields are zero, as a valid one does. The fields are counted
// as decimal digit strings, so a field of any length (a text box holds up to 32767 characters) counts down
// in time proportional to its length, without overflow.
//
// Any other text ("01:31.5" after a fractional step, "1a:00", "", ":00", "01-00") gives nothing: the clock
// leaves it as it is, and the operator mends it with the bout-time buttons or the console reset.
std::optional<ClockStep> countDownOneSecond(const QString& clock);
