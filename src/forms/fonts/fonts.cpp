#include "forms/fonts/fonts.h"

#include "core/encoding.h"

namespace tavolin {
namespace {

constexpr Color kLightGray = Color::FromRgb(0xEF, 0xEF, 0xEF);
constexpr Color kRed = Color::FromRgb(255, 0, 0);

struct RoleNames {
    std::string_view Screen;
    /// Empty when it is the same.
    std::string_view Print = {};
};

constexpr std::array<RoleNames, kStyleRoleCount> kRoleNames = {{
    {"Standard / indtastningsfelter", "Standard / Indtastningsfelter / Notelinier"},
    {"ValgLister"},
    {"Overskrift niveau 1"},
    {"Overskrift niveau 2", "Overskrift niveau 2 / Noteoverskrift"},
    {"Indtastningsfelt niveau 1", "Indtastningsfelt niveau 1 / Notetekst"},
    {"Indtastningsfelt niveau 2"},
    {"Totalfelt", "Totalfelt (også for noter)"_dk},
    {"Subtotalfelt"},
    {"Kolonneoverskrift niveau 1", "Kolonneoverskrift niveau 1 / Kolonneoverskrift noter"},
    {"Kolonneoverskrift niveau 2"},
    {"Vinduer"},
    {"Almindelige felter"},
    {"ValgLister"},
    {"Konstantværdi felt"_dk},
    {"Felt med note"},
    {"Ja/nej felt"},
    {"Felt med underform"},
    {"Felt med valgliste"},
}};

StyleRole BackgroundSource(StyleRole role) {
    if (role == StyleRole::DEF) return StyleRole::FBG;
    if (role == StyleRole::LST) return StyleRole::LBG;
    return IsFontRole(role) ? StyleRole::WBG : role;
}

}  // namespace

StyleRole FontSource(StyleRole role) {
    if (IsFontRole(role)) return role;
    return role == StyleRole::LBG ? StyleRole::LST : StyleRole::DEF;
}

Color DefaultBackground(StyleRole role) {
    return role == StyleRole::NO ? kLightGray : kWhite;
}

std::string_view TFonts::RoleName(StyleRole role) const {
    const RoleNames& names = kRoleNames.at(static_cast<std::size_t>(role));
    return fIsPrint && !names.Print.empty() ? names.Print : names.Screen;
}

void TFonts::SetDefaults() {
    for (const StyleRole role : kStyleRoles) {
        StyleOf(role) = {{.Name = "Courier new", .Size = kDefaultFontSize}, DefaultBackground(role), kBlack};
    }
    NegSign = true;
    NegColor = kRed;
    SchemeName = kNoScheme;
}

const TFonts::RoleStyle* TFonts::FindStyle(StyleRole role) const {
    const auto index = static_cast<std::size_t>(role);
    return index < fRoles.size() ? &fRoles[index] : nullptr;
}

const Font* TFonts::GetFont(StyleRole role) const {
    if (const RoleStyle* style = FindStyle(role)) return &style->Face;
    return role == kCanvasFontRole ? &fCanvasFont : nullptr;
}

const Font& TFonts::FontOf(StyleRole role) const {
    const RoleStyle* style = FindStyle(role);
    return style ? style->Face : fCanvasFont;
}

Color TFonts::GetBGColor(StyleRole role) const {
    const RoleStyle* style = FindStyle(role);
    return style ? style->Background : kWhite;
}

Color TFonts::GetFGColorValue(StyleRole role) const {
    const RoleStyle* style = FindStyle(role);
    return style ? style->TextColor : kBlack;
}

void TFonts::SetFont(StyleRole role, const Font& font) {
    for (const StyleRole each : kStyleRoles) {
        if (each == role || FontSource(each) == role) StyleOf(each).Face = font;
    }
}

void TFonts::SetBGColor(StyleRole role, Color color) {
    for (const StyleRole each : kStyleRoles) {
        if (each == role || BackgroundSource(each) == role) StyleOf(each).Background = color;
    }
}

void TFonts::SetFGColor(StyleRole role, Color color) {
    StyleOf(role).TextColor = color;
    StyleOf(role).Face.TextColor = color;
}

void TFonts::SetFontData(StyleRole role, const Font& font) {
    StyleOf(role).Face = font;
}

}  // namespace tavolin
