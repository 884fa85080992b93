// What the operating system itself says of a key press: whether its key was already down before it.
#pragma once

#include <optional>

class QKeyEvent;

// Windows marks every key-down message with the key's state before it (bit 30 of its lParam): the key's physical
// state, which Windows keeps whichever window the release went to. Qt instead flags a press as auto-repeat from
// the releases it has itself seen, so a release that went to a message box's window as it closed leaves the next
// real press flagged as a repeat. Where the platform gives this state, the key gate judges by it.
//
// Installed once with the gate; empty for an event the platform did not mark (a platform without such a mark,
// an event posted inside the program).
void watchPlatformKeyState();
std::optional<bool> keyWasDownBefore(const QKeyEvent& press);
