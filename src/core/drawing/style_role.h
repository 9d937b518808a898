#pragma once

#include <string_view>

namespace tavolin {

/// What a font or a colour of a font set is used for. The names are the codes in settings and colour schemes.
enum class StyleRole {
    // Fonts: standard, lists, headlines, entry fields, total, subtotal and column heads.
    DEF,
    LST,
    HL1,
    HL2,
    KB1,
    KB2,
    TOT,
    ST,
    CH1,
    CH2,
    // Backgrounds of windows, fields and lists.
    WBG,
    FBG,
    LBG,
    // Colours of fields that are read-only, have a note, toggle, have a sub-form or have a choice list.
    RO,
    NO,
    TOG,
    SF,
    CHL,
    Unknown,
};

inline constexpr int kStyleRoleCount = static_cast<int>(StyleRole::Unknown);

/// The role with exactly this code, or `Unknown`.
StyleRole StyleCodeIndex(std::string_view code);

/// Empty for `Unknown`.
std::string_view StyleCode(StyleRole role);

}  // namespace tavolin
