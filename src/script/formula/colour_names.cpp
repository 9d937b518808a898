#include "script/formula/colour_names.h"

#include <algorithm>
#include <array>

namespace tavolin {
namespace {

struct ColourName {
    std::string_view Name;
    int Normal;
    int Bright;
};

/// The order decides what an abbreviation means: "GR" is green, not grey.
constexpr std::array<ColourName, 10> kColourNames = {{
    {"BLACK", 0, 8},
    {"BLUE", 1, 9},
    {"GREEN", 2, 10},
    {"CYAN", 3, 11},
    {"RED", 4, 12},
    {"MAGENTA", 5, 13},
    {"BROWN", 6, 14},
    {"YELLOW", 14, 14},
    {"GRAY", 7, 15},
    {"WHITE", 15, 15},
}};

constexpr int kBlue = 1;
constexpr int kYellow = 14;
constexpr int kBrightOffset = 8;
constexpr char kBrightMark = '+';

const ColourName* FindColour(std::string_view name) {
    if (name.empty()) return nullptr;
    if (name.ends_with(kBrightMark)) name.remove_suffix(1);
    const auto found =
        std::ranges::find_if(kColourNames, [name](const ColourName& row) { return row.Name.starts_with(name); });
    return found == kColourNames.end() ? nullptr : &*found;
}

}  // namespace

int ColourNameToFgCode(std::string_view name) {
    const ColourName* colour = FindColour(name);
    if (!colour) return kYellow;
    return name.ends_with(kBrightMark) ? colour->Bright : colour->Normal;
}

int ColourNameToBgCode(std::string_view name) {
    const ColourName* colour = FindColour(name);
    return colour ? colour->Bright - kBrightOffset : kBlue;
}

}  // namespace tavolin
