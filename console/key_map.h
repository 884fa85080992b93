// The console's function keys: a fixed table, one row per key, naming the button the key clicks.
#pragma once

#include <QString>
#include <Qt>
#include <span>

class frmKumite;

struct KeyMapRow {
    Qt::Key key;
    const char* button; // objectName of the console button that the key clicks
};

// The rows in keyboard order, F1 to F12; the same in every copy of the program. F11 is not a row: it is the
// display's full screen, which the windows bind themselves.
std::span<const KeyMapRow> keyMap();

// A key's name as its keycap prints it, "F12"; the mapped button's tooltip shows it.
QString keyName(Qt::Key key);

// Binds every row on the console and names each key in its button's tooltip. A key is a click on its
// button, run through the button itself: nothing when a click could not reach it, once per press.
void installKeyMap(frmKumite& console);
