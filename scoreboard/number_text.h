// Number texts: how a score or a typed number is read from its text and written back.
#pragma once

#include <QString>

// The decimal number the text starts with, after leading blanks: an optional sign, digits and an optional
// fraction; reading stops at the first character that cannot continue the number. 0 when there is none.
// Only the ASCII digits 0-9 count as digits.
double readNumber(const QString& text);

// Plain decimal text, never an exponent: 7 -> "7", -3 -> "-3", 31.5 -> "31.5".
// A value that is not finite (only a number of hundreds of digits reads as one) is written as "0".
QString writeNumber(double value);
