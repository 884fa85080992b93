#include "clock_text.h"

namespace {
std::optional<int> twoDigits(QStringView text)
{
    if (text.size() != 2)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString twoDigitText(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

std::optional<QString> countDownOneSecond(const QString& clock)
{
    if (clock.size() != 5 || clock[2] != u':')
        return std::nullopt;
    const std::optional<int> readMinutes = twoDigits(QStringView(clock).left(2));
    const std::optional<int> readSeconds = twoDigits(QStringView(clock).mid(3));
    if (!readMinutes || !readSeconds)
        return std::nullopt;
    int minutes = *readMinutes;
    int seconds = *readSeconds;
    if (minutes == 0 && seconds == 0)
        seconds = 1; // minus one second, by its magnitude
    else if (seconds > 0)
        --seconds;
    else {
        --minutes;
        seconds = 59;
    }
    return QStringLiteral("00:") + twoDigitText(minutes) + u':' + twoDigitText(seconds);
}

QString clockPart(const QString& timeOfDay)
{
    return timeOfDay.mid(3, 5);
}
