#include "undo_clock.h"

#include <algorithm>

namespace {

using std::chrono::nanoseconds;
constexpr nanoseconds kSecond = std::chrono::seconds(1);
// Nine digits of minutes and seconds are more than any bout; the sum cannot overflow.
constexpr qsizetype kMostDigits = 9;

std::optional<qint64> digitsValue(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > kMostDigits)
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

std::optional<nanoseconds> fightTimeLeft(const ClockReading& clock)
{
    const qsizetype colon = clock.text.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const auto minutes = digitsValue(QStringView(clock.text).left(colon));
    const auto seconds = digitsValue(QStringView(clock.text).mid(colon + 1));
    if (!minutes || !seconds)
        return std::nullopt;
    const nanoseconds shown = std::chrono::seconds(*minutes * 60 + *seconds);
    if (shown <= nanoseconds::zero())
        return nanoseconds::zero();
    return shown - kSecond + std::clamp(clock.left, nanoseconds::zero(), kSecond);
}

ClockReading clockWithFightTime(nanoseconds fightTime)
{
    if (fightTime <= nanoseconds::zero())
        return {QStringLiteral("00:00"), kSecond};
    // The second in progress is the one the text shows: 53.3 s to fight reads "00:54", 0.3 s of it left.
    const qint64 shownSeconds = (fightTime.count() + kSecond.count() - 1) / kSecond.count();
    const nanoseconds left = fightTime - std::chrono::seconds(shownSeconds - 1);
    const QString text =
        QStringLiteral("%1:%2").arg(shownSeconds / 60, 2, 10, QChar(u'0')).arg(shownSeconds % 60, 2, 10, QChar(u'0'));
    return {text, left};
}
