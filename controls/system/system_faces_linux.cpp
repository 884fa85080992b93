#include "controls/system_faces.h"

std::vector<std::pair<QString, QString>> systemFaces()
{
    // fontconfig gives every designed name a scalable face (with the substitutions of installFontSubstitutions).
    return {};
}
