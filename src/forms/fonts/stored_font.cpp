#include "forms/fonts/stored_font.h"

#include "forms/fonts/fonts.h"

namespace tavolin {
namespace {

constexpr int kBold = 2;
constexpr int kItalic = 4;
constexpr int kUnderline = 8;
constexpr int kStrikeOut = 16;

}  // namespace

int FontStyleCode(const Font& font) {
    return (font.Bold ? kBold : 0) | (font.Italic ? kItalic : 0) | (font.Underline ? kUnderline : 0) |
           (font.StrikeOut ? kStrikeOut : 0);
}

Font StoredFont(std::string name, int size, Color color, int styleCode) {
    return {.Name = name.empty() ? "Courier New" : std::move(name),
            .Size = size < 1 ? kDefaultFontSize : size,
            .Bold = (styleCode & kBold) != 0,
            .Italic = (styleCode & kItalic) != 0,
            .Underline = (styleCode & kUnderline) != 0,
            .StrikeOut = (styleCode & kStrikeOut) != 0,
            .TextColor = color};
}

}  // namespace tavolin
