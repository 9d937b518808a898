#include "forms/fonts/font_settings.h"

#include <utility>

#include "core/encoding.h"
#include "core/settings.h"
#include "forms/fonts/color_schemes.h"
#include "forms/fonts/fonts.h"
#include "forms/fonts/stored_font.h"

namespace tavolin {
namespace {

constexpr std::string_view kSchemeName = "Farveskema";
/// A stored background of 0 means that none was chosen.
constexpr Color kStoredBlack{-1};

// What the program can have stored: the font dialog offers sizes up to 512 points, a style is the sum of its
// effects, and a colour is 0x00BBGGRR or 0xFF0000nn for a system colour (-1 among those).
constexpr SettingRange<std::int32_t> kFontSizes{1, 512};
constexpr SettingRange<std::int32_t> kFontStyles{0, 30};
constexpr SettingRange<std::int32_t> kColors{-0x1000000, 0xFFFFFF};

std::string SetKey(const TFonts& fonts) {
    return fonts.IsPrint() ? "Print" : "Screen";
}

std::string RoleKey(const TFonts& fonts, StyleRole role) {
    return SetKey(fonts).append("\\").append(StyleCode(role));
}

/// The set as the menu that opens its dialog names it.
std::string SetShown(const TFonts& fonts) {
    return std::string(fonts.IsPrint() ? std::string_view("Udskriftsskrifttyper: ") : "Skærmskrifttyper: "_dk);
}

std::string RoleShown(const TFonts& fonts, StyleRole role, std::string_view button) {
    return SetShown(fonts).append(fonts.RoleName(role)).append(", ").append(button);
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
    const std::string font = RoleShown(fonts, role, "skrifttype");
    const std::string textColor = RoleShown(fonts, role, "skriftfarve");
    std::string name = settings.String({key, kFontName, font}, fallback.Name).value_or("");
    const int size = settings.Integer({key, kFontSizeName, font}, fallback.Size, kFontSizes).value_or(0);
    const int color = settings.Integer({key, kTextColorName, textColor}, fallback.TextColor.Value, kColors).value_or(0);
    const int style = settings.Integer({key, kFontStyleName, font}, FontStyleCode(fallback), kFontStyles).value_or(0);
    fonts.SetFont(role, StoredFont(std::move(name), size, Color{color}, style));
}

void LoadColorRole(TFonts& fonts, StyleRole role, CheckedReading& settings, const TFonts& defaults) {
    const std::string key = RoleKey(fonts, role);
    const int background = settings
                               .Integer({key, kBackgroundName, RoleShown(fonts, role, "baggrundsfarve")},
                                        StoredBackground(defaults.GetBGColor(role)), kColors)
                               .value_or(0);
    if (background != 0) fonts.SetBGColor(role, Color{background});
    const std::optional<int> color = settings.Integer({key, kTextColorName, RoleShown(fonts, role, "skriftfarve")},
                                                      defaults.GetFGColorValue(role).Value, kColors);
    fonts.SetFGColor(role, Color{color.value_or(fonts.GetFGColorValue(role).Value)});
    if (!HasTextColor(role)) fonts.SetFontData(role, fonts.FontOf(FontSource(role)));
}

}  // namespace

void LoadFromRegistry(TFonts& fonts, CheckedReading& settings, const TParamFile& schemes) {
    // What the set is when nothing is stored; a value of another type or out of range gives way to it.
    TFonts defaults(fonts.IsPrint());
    LoadFromXML(defaults, schemes, kDefaultScheme);
    const std::string key = SetKey(fonts);
    if (settings.KeyExists(key)) {
        const std::string set = SetShown(fonts);
        fonts.SchemeName =
            settings.String({key, kSchemeName, set + "Foruddefinerede indstillinger"}, defaults.SchemeName)
                .value_or(fonts.SchemeName);
        if (const std::string scheme = fonts.SchemeName; !scheme.empty() && LoadFromXML(fonts, schemes, scheme)) return;
        fonts.NegSign = settings.Bool({key, kNegSignName, set + "Negative værdier vises med"_dk}, defaults.NegSign)
                            .value_or(fonts.NegSign);
        fonts.NegColor = {
            settings.Integer({key, kNegColorName, set + "Negative værdier, farve"_dk}, defaults.NegColor.Value, kColors)
                .value_or(fonts.NegColor.Value)};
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
