#include "controls/system_faces.h"

std::vector<std::pair<QString, QString>> systemFaces()
{
    // Windows has MS Sans Serif only as a bitmap font of a few sizes: asked for at 11 pixels it draws at 13,
    // and it cannot follow a monitor's scale. Microsoft Sans Serif is its scalable face, of the same design
    // and metrics, and comes with every Windows.
    return {{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")}};
}
