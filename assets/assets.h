// The pictures compiled into the application: the lightning-bolt icon and the emblem.
#pragma once

#include <QIcon>

inline constexpr const char* kEmblemPath = ":/assets/emblem.jpg";

// The icon of every window, at 16 and 32 pixels.
QIcon applicationIcon();
