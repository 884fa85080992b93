#include "clock_text.h"

#include <algorithm>

namespace {
bool isDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isZero(QStringView digits)
{
    return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == u'0'; });
}

// The digits of a number above zero, less one, in as many digits as before.
void decrement(QString& digits)
{
    for (qsizetype at = digits.size() - 1; at >= 0; --at) {
        if (digits[at] != u'0') {
            digits[at] = QChar(digits[at].unicode() - 1);
            return;
        }
        digits[at] = u'9'; // borrow from the digit before
    }
}

// The value written in at least as many digits as the field had before.
QString fieldOf(int value, qsizetype width)
{
    return QString::number(value).rightJustified(width, u'0');
}

bool isFifteen(QStringView digits)
{
    return digits.endsWith(u"15") && isZero(digits.chopped(2));
}
} // namespace

std::optional<ClockStep> countDownOneSecond(const QString& clock)
{
    const qsizetype colon = clock.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    QString minutes = clock.left(colon);
    QString seconds = clock.mid(colon + 1);
    if (!isDigits(minutes) || !isDigits(seconds))
        return std::nullopt;

    const bool wasZero = isZero(minutes) && isZero(seconds);
    if (wasZero)
        seconds = fieldOf(1, seconds.size()); // minus one second, by its magnitude
    else if (!isZero(seconds))
        decrement(seconds);
    else {
        decrement(minutes);
        seconds = fieldOf(59, seconds.size());
    }
    const bool lastMinute = isZero(minutes);
    return ClockStep{minutes + u':' + seconds, lastMinute && isFifteen(seconds),
                     !wasZero && lastMinute && isZero(seconds)};
}
