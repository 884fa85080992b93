// A form colour: 0x00BBGGRR, or a system colour 0x800000nn resolved against a palette when painted.
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

class OleColor {
public:
    constexpr OleColor() = default;
    constexpr explicit OleColor(std::uint32_t value) : value_(value) {}

    constexpr std::uint32_t value() const { return value_; }
    constexpr bool isSystemColour() const { return (value_ & kSystemFlag) != 0; }

    // The colour to paint. System colours come from the palette's active group, so a
    // control inside a disabled frame paints exactly as it would when enabled.
    QColor toQColor(const QPalette& palette) const;

    friend constexpr bool operator==(OleColor, OleColor) = default;

private:
    static constexpr std::uint32_t kSystemFlag = 0x80000000u;
    std::uint32_t value_ = 0;
};

namespace SystemColour {
inline constexpr OleColor Highlight{0x8000000Du};
inline constexpr OleColor ButtonFace{0x8000000Fu};
inline constexpr OleColor ButtonText{0x80000012u};
} // namespace SystemColour

// Lets QTest print a colour that did not compare equal.
char* toString(const OleColor& colour);
