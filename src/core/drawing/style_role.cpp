#include "core/drawing/style_role.h"

#include <algorithm>
#include <array>

namespace tavolin {
namespace {

constexpr std::array<std::string_view, kStyleRoleCount> kCodes = {"DEF", "LST", "HL1", "HL2", "KB1", "KB2",
                                                                  "TOT", "ST",  "CH1", "CH2", "WBG", "FBG",
                                                                  "LBG", "RO",  "NO",  "TOG", "SF",  "CHL"};

}  // namespace

StyleRole StyleCodeIndex(std::string_view code) {
    return static_cast<StyleRole>(std::ranges::find(kCodes, code) - kCodes.begin());
}

std::string_view StyleCode(StyleRole role) {
    return role < StyleRole::Unknown ? kCodes[static_cast<std::size_t>(role)] : std::string_view();
}

}  // namespace tavolin
