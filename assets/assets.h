// The pictures compiled into the application: the lightning-bolt icon and the emblem.
#pragma once

#include <QIcon>

inline constexpr const char* kEmblemPath = ":/assets/emblem.jpg";
// The icon's artwork drawn at the splash logo's size at build time (with logo@2x.png for high DPI).
inline constexpr const char* kSplashLogoPath = ":/assets/logo.png";

// The icon of every window, at 16 and 32 pixels.
QIcon applicationIcon();
