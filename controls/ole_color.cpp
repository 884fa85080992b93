#include "ole_color.h"

#include <cstdio>
#include <cstring>

namespace {

// The few system colours forms use; anything else of the system range falls back to the window colour.
QPalette::ColorRole roleOf(std::uint32_t index)
{
    switch (index) {
    case 0x05: return QPalette::Base;
    case 0x08: return QPalette::Text;
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x0F: return QPalette::Button;
    case 0x12: return QPalette::ButtonText;
    default: return QPalette::Window;
    }
}

} // namespace

QColor OleColor::toQColor(const QPalette& palette) const
{
    if (isSystemColour())
        return palette.color(QPalette::Active, roleOf(value_ & 0xFFu));
    return QColor(int(value_ & 0xFFu), int((value_ >> 8) & 0xFFu), int((value_ >> 16) & 0xFFu));
}

char* toString(const OleColor& colour)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", unsigned(colour.value()));
    char* copy = new char[std::strlen(buffer) + 1];
    std::strcpy(copy, buffer);
    return copy;
}
