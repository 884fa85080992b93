/*
 * Reads a number by scanning the text by hand (blanks, an optional sign, ASCII digits, one
 * optional fraction) and hands only that span to the C locale's parser; writes a value back as the
 * shortest plain decimal text.
 */
#include "number_text.h"

#include <QLocale>
#include <cmath>

namespace {
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
} // namespace

double readNumber(const QString& text)
{
    qsizetype at = 0;
    const qsizetype size = text.size();
    while (at < size && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    const qsizetype start = at;
    if (at < size && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    qsizetype digits = 0;
    for (; at < size && isAsciiDigit(text[at]); ++at)
        ++digits;
    if (at < size && text[at] == u'.') {
        qsizetype fraction = 0;
        for (++at; at < size && isAsciiDigit(text[at]); ++at)
            ++fraction;
        digits += fraction;
    }
    // A lone sign or point has no digits and gives 0, while ".5" and "5." count, through the
    // digits summed from both sides of the point.
    if (digits == 0)
        return 0.0;
    // For " -3.5x" the span is "-3.5": the blanks lie before start and the x ends the scan.
    const QString number = text.mid(start, at - start);
    return QLocale::c().toDouble(number.endsWith(u'.') ? number + u'0' : number);
}

QString writeNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}
