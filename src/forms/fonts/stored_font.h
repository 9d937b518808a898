#pragma once

#include <string>
#include <string_view>

#include "core/drawing/font.h"

namespace tavolin {

// The names under which both the settings and the colour schemes keep a font set.
inline constexpr std::string_view kNegSignName = "NegSign";
inline constexpr std::string_view kNegColorName = "NegColor";
inline constexpr std::string_view kFontName = "FontName";
inline constexpr std::string_view kFontSizeName = "FontSize";
inline constexpr std::string_view kFontStyleName = "FontStyle";
inline constexpr std::string_view kTextColorName = "FGColor";
inline constexpr std::string_view kBackgroundName = "BGColor";

/// Bold, italic, underline and strike-out as one number.
int FontStyleCode(const Font& font);
/// The font of stored values. A missing name or size gets its default.
Font StoredFont(std::string name, int size, Color color, int styleCode);

}  // namespace tavolin
