// Design units of the forms: positions in twips (15 to a pixel at 96 dpi) and fonts in points at 96 dpi.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

constexpr int kTwipsPerPixel = 15;

constexpr int twips(int value) { return value / kTwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

// A font as the forms describe it. The size is set in logical pixels (points x 96 / 72), so
// the layout never depends on the X server's dpi and scales as a whole under high-DPI scaling.
struct FontSpec {
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    int weight = 400; // 400 regular, 700 bold, 900 black
    bool italic = false;
};

// At `scale` times the design size (the whole pixel nearest to it); 1 is the design size itself.
QFont designFont(const FontSpec& design, double scale = 1.0);

// Maps the designed font names onto the faces this system draws them with: a system's own scalable face in
// place of a bitmap one (see system_faces.h), and installed faces for names that are missing. Call once at
// start-up, before any window is built.
void installFontSubstitutions();
