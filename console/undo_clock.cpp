#include "undo_clock.h"

#include <algorithm>

namespace {

using std::chrono::nanoseconds;
constexpr nanoseconds kSecond = std::chrono::seconds(1);
constexpr qsizetype kMostDigits = 15;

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

std::optional<FightTime> fightTimeLeft(const ClockReading& clock)
{
    const qsizetype colon = clock.text.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const auto minutes = digitsValue(QStringView(clock.text).left(colon));
    const auto seconds = digitsValue(QStringView(clock.text).mid(colon + 1));
    if (!minutes || !seconds)
        return std::nullopt;
    const qint64 shown = *minutes * 60 + *seconds;
    if (shown <= 0)
        return FightTime{};
    const nanoseconds left = std::clamp(clock.left, nanoseconds::zero(), kSecond);
    if (left == kSecond)
        return FightTime{shown, nanoseconds::zero()};
    return FightTime{shown - 1, left};
}

FightTime lessFought(FightTime time, nanoseconds fought)
{
    const qint64 wholeSeconds = fought.count() / kSecond.count();
    nanoseconds part = time.part - (fought - std::chrono::seconds(wholeSeconds));
    qint64 seconds = time.seconds - wholeSeconds;
    if (part < nanoseconds::zero()) {
        part += kSecond;
        --seconds;
    }
    if (seconds < 0)
        return FightTime{};
    return FightTime{seconds, part};
}

ClockReading clockWithFightTime(FightTime time)
{
    if (time.seconds <= 0 && time.part <= nanoseconds::zero())
        return {QStringLiteral("00:00"), kSecond};
    // The second in progress is the one the text shows: 53.3 s to fight reads "00:54", 0.3 s of it left.
    const qint64 shown = time.part > nanoseconds::zero() ? time.seconds + 1 : time.seconds;
    const nanoseconds left = time.part > nanoseconds::zero() ? time.part : kSecond;
    const QString text =
        QStringLiteral("%1:%2").arg(shown / 60, 2, 10, QChar(u'0')).arg(shown % 60, 2, 10, QChar(u'0'));
    return {text, left};
}
