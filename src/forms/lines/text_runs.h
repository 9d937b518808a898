#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/drawing/font.h"
#include "forms/lines/line_text.h"

namespace tavolin {

/// A piece of an item's text in one style.
struct TextRun {
    std::string_view Text;
    Font RunFont;
    bool DoubleUnderline = false;
};

/// Cuts a text at its style changes, starting in the font of its role. No run is empty.
std::vector<TextRun> TextRuns(std::string_view text, std::span<const TFormatPos> changes, const Font& font);

}  // namespace tavolin
