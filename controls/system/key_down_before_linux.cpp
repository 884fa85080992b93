#include "controls/key_down_before.h"

// X pairs a held key's repeats with releases at the same time stamp and Qt flags what it can: the key gate judges
// those events by themselves.
void watchPlatformKeyState() {}

std::optional<bool> keyWasDownBefore(const QKeyEvent&) { return std::nullopt; }
