// The pictures compiled into the application: the lightning-bolt icon and the emblem.
#pragma once

#include <QIcon>

inline constexpr const char* kEmblemPath = ":/assets/emblem.jpg";
// The icon's scalable artwork, for pictures larger than the window icon's two sizes (the splash's logo).
inline constexpr const char* kScalableIconPath = ":/assets/zantoro.svg";

// The icon of every window, at 16 and 32 pixels.
QIcon applicationIcon();
