#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/drawing/font.h"
#include "core/drawing/style_role.h"

namespace tavolin {

/// The role of the status line. It has the desktop's own font and no colours, and is neither edited nor stored.
inline constexpr StyleRole kCanvasFontRole{kStyleRoleCount + 1};

/// Every role of a font set, in the order in which they are listed and stored.
inline constexpr auto kStyleRoles = [] {
    std::array<StyleRole, kStyleRoleCount> roles{};
    for (std::size_t index = 0; index < roles.size(); ++index) roles[index] = static_cast<StyleRole>(index);
    return roles;
}();

/// The user picks a font for such a role, and a background for the others.
constexpr bool IsFontRole(StyleRole role) {
    return role <= StyleRole::CH2;
}
/// The user picks a text colour as well as a background.
constexpr bool HasTextColor(StyleRole role) {
    return role >= StyleRole::RO && role <= StyleRole::CHL;
}
/// The role whose font this one takes.
StyleRole FontSource(StyleRole role);
Color DefaultBackground(StyleRole role);
inline constexpr int kDefaultFontSize = 10;

/// The scheme name of a set that is linked to no scheme.
inline constexpr std::string_view kNoScheme = "NONE";

/// The fonts and colours of the screen forms or of the printouts. It is a plain value: a copy restores everything.
/// font_settings.h and color_schemes.h store it.
class TFonts {
public:
    explicit TFonts(bool isPrint) : fIsPrint(isPrint) { SetDefaults(); }

    /// Negative numbers have a minus sign rather than parentheses.
    bool NegSign = true;
    Color NegColor;
    std::string SchemeName;

    bool IsPrint() const { return fIsPrint; }
    /// What the scheme dialog calls the role.
    std::string_view RoleName(StyleRole role) const;
    void SetDefaults();

    /// The font with the colour that is drawn, of a role of the set or of `kCanvasFontRole`; null for any other.
    const Font* GetFont(StyleRole role) const;
    /// What a role is drawn in: any role outside the set takes the font of `kCanvasFontRole`.
    const Font& FontOf(StyleRole role) const;
    /// White for a role outside the set.
    Color GetBGColor(StyleRole role) const;
    /// The stored text colour, which outlasts a change of the role's font. Black for a role outside the set.
    Color GetFGColorValue(StyleRole role) const;

    /// These two also reach the roles that take their font or their background from this one.
    void SetFont(StyleRole role, const Font& font);
    void SetBGColor(StyleRole role, Color color);
    /// Sets the stored text colour and that of the role's font.
    void SetFGColor(StyleRole role, Color color);
    /// Sets the font of this role alone.
    void SetFontData(StyleRole role, const Font& font);

    bool operator==(const TFonts&) const = default;

private:
    struct RoleStyle {
        Font Face;
        Color Background;
        Color TextColor;

        bool operator==(const RoleStyle&) const = default;
    };

    RoleStyle& StyleOf(StyleRole role) { return fRoles.at(static_cast<std::size_t>(role)); }
    const RoleStyle* FindStyle(StyleRole role) const;

    std::array<RoleStyle, kStyleRoleCount> fRoles;
    Font fCanvasFont{.TextColor = Color::FromSystem(SystemColor::MenuText)};
    bool fIsPrint;
};

}  // namespace tavolin
