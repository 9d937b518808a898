#pragma once

#include <string>

#include "core/drawing/color.h"

namespace tavolin {

struct Font {
    std::string Name = "MS Sans Serif";
    int Size = 8;  ///< In points.
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    Color TextColor = kBlack;

    bool operator==(const Font&) const = default;
};

/// The face name and the size, such as "Arial 10".
std::string FontDescription(const Font& font);

}  // namespace tavolin
