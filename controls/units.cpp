#include "units.h"

#include "system_faces.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Designed family -> the family asked for in its place on this system; filled once at start-up.
QHash<QString, QString>& askedFamilies()
{
    static QHash<QString, QString> families;
    return families;
}

} // namespace

QFont designFont(const FontSpec& design, double scale)
{
    QFont font(askedFamilies().value(design.family, design.family));
    font.setPixelSize(std::max(1, int(std::lround(design.points * 96.0 / 72.0 * scale))));
    font.setWeight(QFont::Weight(design.weight));
    font.setItalic(design.italic);
    return font;
}

void installFontSubstitutions()
{
    // A substitution only stands in for a family that is missing; a face that is present but unfit (a bitmap
    // font) is replaced where the family is asked for.
    for (const auto& [designed, asked] : systemFaces())
        askedFamilies().insert(designed, asked);
    // The forms ask for Windows' own faces, which Windows has (Arial Narrow only with Office). Where a face is
    // missing, its metric-compatible Liberation face stands in (fontconfig maps Arial and Arial Narrow so by
    // itself; Windows does not), and a missing Arial Narrow without Liberation falls back on Arial, wider but
    // a sans face of the same design. Arial Black and the MS Sans Serif faces have no Liberation face of their
    // own.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(QStringLiteral("Arial Narrow"),
                               QStringList{QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial")});
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"));
}
