#pragma once

#include <cstdint>

namespace tavolin {

/// The colours of the desktop's theme, by the numbers that settings and colour schemes store.
enum class SystemColor : std::uint8_t {
    Menu = 4,
    Window = 5,
    MenuText = 7,
    WindowText = 8,
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
    GrayText = 17,
    ButtonText = 18,
    MenuBar = 30,
};

/// A colour as it is stored: 0x00BBGGRR, or 0xFF0000nn for system colour nn. The value -1 counts as black.
struct Color {
    std::int32_t Value = 0;

    static constexpr Color FromRgb(int red, int green, int blue) { return {blue << 16 | green << 8 | red}; }
    static constexpr Color FromSystem(SystemColor color) {
        return {static_cast<std::int32_t>(0xFF000000 | static_cast<std::uint32_t>(color))};
    }

    bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack = Color::FromRgb(0, 0, 0);
inline constexpr Color kWhite = Color::FromRgb(255, 255, 255);
inline constexpr Color kGray = Color::FromRgb(128, 128, 128);

}  // namespace tavolin
