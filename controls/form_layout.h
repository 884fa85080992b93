// A window's controls as data: one row per control, in the columns of a form table.
#pragma once

#include "units.h"

#include <QString>
#include <cstdint>
#include <vector>

enum class ControlKind { Label, Button, Frame, TextBox, Picture, Timer };

// Initial state and style of a control; combine with |.
enum ControlFlag : unsigned {
    NoFlags = 0,
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    ColouredStyle = 1u << 2, // a button that paints its own background colour
    MultiLine = 1u << 3,
    Centred = 1u << 4,
    RightAligned = 1u << 5,
    AutoSize = 1u << 6, // a label sized to its text
    FitText = 1u << 7,  // a label that draws a caption too wide for it smaller, so none of it is cut off
};

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct ControlRow {
    const char* name = "";
    ControlKind kind = ControlKind::Label;
    const char* container = ""; // empty: the window's client area
    const char* text = "";      // UTF-8; for a timer, its interval in ms; for a picture, its image path
    TwipsRect at;
    FontSpec font;
    std::uint32_t fore = 0x80000012u;
    std::uint32_t back = 0x8000000Fu;
    unsigned flags = NoFlags;
};

// The rows of one window, listed front to back within each container, and its keyboard focus order.
struct FormLayout {
    std::vector<ControlRow> controls;
    std::vector<const char*> focusOrder;
};

// Fonts as the tables name them.
FontSpec arial(double points, bool bold = true, bool italic = false);
FontSpec arialNarrow(double points, bool bold = true, bool italic = false);
FontSpec arialBlack(double points);
