#include "forms/fonts/font_settings.h"

#include <utility>

#include "core/settings.h"
#include "forms/fonts/color_schemes.h"
#include "forms/fonts/fonts.h"
#include "forms/fonts/stored_font.h"

namespace tavolin {
namespace {

constexpr std::string_view kSchemeName = "Farveskema";
/// A stored background of 0 means that none was chosen.
constexpr Color kStoredBlack{-1};

std::string SetKey(const TFonts& fonts) {
    return fonts.IsPrint() ? "Print" : "Screen";
}

std::string RoleKey(const TFonts& fonts, StyleRole role) {
    return SetKey(fonts).append("\\").append(StyleCode(role));
}

/// What the settings hold for a background.
int StoredBackground(Color background) {
    return (background == kBlack ? kStoredBlack : background).Value;
}

void LoadFontRole(TFonts& fonts, StyleRole role, CheckedReading& settings, const TFonts& defaults) {
    const std::string key = RoleKey(fonts, role);
    if (!settings.KeyExists(key)) {
        fonts.SetFont(role, fonts.FontOf(role));
        return;
    }
    const Font& fallback = defaults.FontOf(role);
    std::string name = settings.String(key, kFontName, fallback.Name).value_or("");
    const int size = settings.Integer(key, kFontSizeName, fallback.Size).value_or(0);
    const int color = settings.Integer(key, kTextColorName, fallback.TextColor.Value).value_or(0);
    const int style = settings.Integer(key, kFontStyleName, FontStyleCode(fallback)).value_or(0);
    fonts.SetFont(role, StoredFont(std::move(name), size, Color{color}, style));
}

void LoadColorRole(TFonts& fonts, StyleRole role, CheckedReading& settings, const TFonts& defaults) {
    const std::string key = RoleKey(fonts, role);
    const int background =
        settings.Integer(key, kBackgroundName, StoredBackground(defaults.GetBGColor(role))).value_or(0);
    if (background != 0) fonts.SetBGColor(role, Color{background});
    const std::optional<int> color = settings.Integer(key, kTextColorName, defaults.GetFGColorValue(role).Value);
    fonts.SetFGColor(role, Color{color.value_or(fonts.GetFGColorValue(role).Value)});
    if (!HasTextColor(role)) fonts.SetFontData(role, fonts.FontOf(FontSource(role)));
}

}  // namespace

void LoadFromRegistry(TFonts& fonts, CheckedReading& settings, const TParamFile& schemes) {
    // What the set is when nothing is stored; a value of another type gives way to it.
    TFonts defaults(fonts.IsPrint());
    LoadFromXML(defaults, schemes, kDefaultScheme);
    const std::string key = SetKey(fonts);
    if (settings.KeyExists(key)) {
        fonts.SchemeName = settings.String(key, kSchemeName, defaults.SchemeName).value_or(fonts.SchemeName);
        if (const std::string scheme = fonts.SchemeName; !scheme.empty() && LoadFromXML(fonts, schemes, scheme)) return;
        fonts.NegSign = settings.Bool(key, kNegSignName, defaults.NegSign).value_or(fonts.NegSign);
        fonts.NegColor = {settings.Integer(key, kNegColorName, defaults.NegColor.Value).value_or(fonts.NegColor.Value)};
    } else {
        LoadFromXML(fonts, schemes, kDefaultScheme);
    }
    for (const StyleRole role : kStyleRoles) {
        (IsFontRole(role) ? LoadFontRole : LoadColorRole)(fonts, role, settings, defaults);
    }
}

void SaveToRegistry(const TFonts& fonts, Settings& settings) {
    settings.WriteInteger(SetKey(fonts), kNegSignName, fonts.NegSign ? 1 : 0);
    settings.WriteInteger(SetKey(fonts), kNegColorName, fonts.NegColor.Value);
    settings.WriteString(SetKey(fonts), kSchemeName, fonts.SchemeName);
    for (const StyleRole role : kStyleRoles) {
        const std::string key = RoleKey(fonts, role);
        if (IsFontRole(role)) {
            const Font& font = fonts.FontOf(role);
            settings.WriteString(key, kFontName, font.Name);
            settings.WriteInteger(key, kFontSizeName, font.Size);
            settings.WriteInteger(key, kTextColorName, font.TextColor.Value);
            settings.WriteInteger(key, kFontStyleName, FontStyleCode(font));
        } else {
            settings.WriteInteger(key, kBackgroundName, StoredBackground(fonts.GetBGColor(role)));
            settings.WriteInteger(key, kTextColorName, fonts.GetFGColorValue(role).Value);
        }
    }
}

}  // namespace tavolin
