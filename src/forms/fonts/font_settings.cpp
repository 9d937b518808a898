#include "forms/fonts/font_settings.h"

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

void LoadFontRole(TFonts& fonts, StyleRole role, const Settings& settings) {
    const std::string key = RoleKey(fonts, role);
    const auto number = [&](std::string_view name) { return settings.ReadInteger(key, name).value_or(0); };
    fonts.SetFont(role, settings.KeyExists(key)
                            ? StoredFont(settings.ReadString(key, kFontName).value_or(""), number(kFontSizeName),
                                         Color{number(kTextColorName)}, number(kFontStyleName))
                            : fonts.FontOf(role));
}

void LoadColorRole(TFonts& fonts, StyleRole role, const Settings& settings) {
    const std::string key = RoleKey(fonts, role);
    if (const int background = settings.ReadInteger(key, kBackgroundName).value_or(0); background != 0) {
        fonts.SetBGColor(role, Color{background});
    }
    fonts.SetFGColor(role,
                     Color{settings.ReadInteger(key, kTextColorName).value_or(fonts.GetFGColorValue(role).Value)});
    if (!HasTextColor(role)) fonts.SetFontData(role, fonts.FontOf(FontSource(role)));
}

}  // namespace

void LoadFromRegistry(TFonts& fonts, const Settings& settings, const TParamFile& schemes) {
    const std::string key = SetKey(fonts);
    if (settings.KeyExists(key)) {
        fonts.SchemeName = settings.ReadString(key, kSchemeName).value_or(fonts.SchemeName);
        if (const std::string scheme = fonts.SchemeName; !scheme.empty() && LoadFromXML(fonts, schemes, scheme)) return;
        fonts.NegSign = settings.ReadInteger(key, kNegSignName).value_or(fonts.NegSign) != 0;
        fonts.NegColor = {settings.ReadInteger(key, kNegColorName).value_or(fonts.NegColor.Value)};
    } else {
        LoadFromXML(fonts, schemes, kDefaultScheme);
    }
    for (const StyleRole role : kStyleRoles) (IsFontRole(role) ? LoadFontRole : LoadColorRole)(fonts, role, settings);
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
            const Color background = fonts.GetBGColor(role);
            settings.WriteInteger(key, kBackgroundName, (background == kBlack ? kStoredBlack : background).Value);
            settings.WriteInteger(key, kTextColorName, fonts.GetFGColorValue(role).Value);
        }
    }
}

}  // namespace tavolin
