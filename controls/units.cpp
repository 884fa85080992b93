#include "units.h"

#include <algorithm>
#include <cmath>

QFont designFont(const FontSpec& design, double scale)
{
    QFont font(design.family);
    font.setPixelSize(std::max(1, int(std::lround(design.points * 96.0 / 72.0 * scale))));
    font.setWeight(QFont::Weight(design.weight));
    font.setItalic(design.italic);
    return font;
}

void installFontSubstitutions()
{
    // fontconfig maps Arial and Arial Narrow onto the Liberation faces by itself; these two it does not know.
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}
