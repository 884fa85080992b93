// Placing a top-level window on its screen.
#pragma once

class QWidget;

// Centres the window's frame on the available area of its screen.
void centreOnScreen(QWidget* window);
