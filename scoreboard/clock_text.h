// The clock text "mm:ss" and its countdown by one second.
#pragma once

#include <QString>
#include <optional>

// The time one second before the clock text, as "hh:mm:ss": what the tick shows and tests.
//
// A valid clock text (minutes and seconds 00 to 59) is read with "00:" in front as a time of day and one
// second is taken off it; "00:00" gives minus one second, written by its magnitude, "00:00:01".
//
// The bout-time buttons also let through texts of two digits, ':' and two digits with minutes or seconds
// from 60 to 99, which are no time of day. These count down field by field instead: the seconds go down
// by one, or, at 00, borrow a minute and become 59 ("01:65" -> "00:01:64", "61:00" -> "00:60:59"). So such
// a bout lasts exactly minutes * 60 + seconds, the minutes never grow, and the text keeps its form until it
// turns valid. On valid texts this is the same as the time-of-day step.
//
// Any other text ("01:31.5" after a fractional step, "1a:00", "", "01:0") gives nothing: the clock leaves it
// as it is, and the operator mends it with the bout-time buttons or the console reset.
std::optional<QString> countDownOneSecond(const QString& clock);

// The clock text inside an "hh:mm:ss" text: its "mm:ss" part.
QString clockPart(const QString& timeOfDay);
