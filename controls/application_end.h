// Ending the application at once, from any handler: every window goes and the process ends.
#pragma once

#include <functional>

void endApplication();

// Tests put a recorder in place of the real ending; an empty function restores it.
void setApplicationEndHandler(std::function<void()> handler);
