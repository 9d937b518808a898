#include "forms/fonts/color_schemes.h"

#include "core/number_text.h"
#include "core/params/param_file.h"
#include "core/params/param_writer.h"
#include "core/text.h"
#include "forms/fonts/fonts.h"
#include "forms/fonts/stored_font.h"

namespace tavolin {
namespace {

constexpr std::string_view kStandardAttribute = "Standard";
constexpr std::string_view kNotStandard = "0";

std::string_view GroupName(const TFonts& fonts) {
    return fonts.IsPrint() ? "PrintFonts" : "ScreenFonts";
}

const TTavoParamNode* SchemeNode(const TFonts& fonts, const TParamFile& file, std::string_view name) {
    const TTavoParamNode* group = file.RootNode().FindNode(GroupName(fonts));
    return group ? group->FindNode(name) : nullptr;
}

std::string TextOf(const TTavoParamNode& parent, std::string_view name) {
    const TTavoParamNode* node = parent.FindNode(name);
    return node ? node->Value() : std::string();
}

void LoadRole(TFonts& fonts, StyleRole role, const TTavoParamNode& node) {
    const auto number = [&](std::string_view name, int otherwise = 0) {
        return ParseInteger(TextOf(node, name)).value_or(otherwise);
    };
    const Color textColor{number(kTextColorName)};
    if (IsFontRole(role)) {
        fonts.SetFontData(
            role, StoredFont(TextOf(node, kFontName), number(kFontSizeName), textColor, number(kFontStyleName)));
        return;
    }
    fonts.SetFontData(role, fonts.FontOf(FontSource(role)));
    fonts.SetFGColor(role, textColor);
    fonts.SetBGColor(
        role, node.FindNode(kBackgroundName) ? Color{number(kBackgroundName, kWhite.Value)} : DefaultBackground(role));
}

void SetNumber(TTavoParamNode& parent, std::string_view name, int value) {
    parent.GetNode(name).SetValue(std::to_string(value));
}

void SaveRole(const TFonts& fonts, StyleRole role, TTavoParamNode& node) {
    if (IsFontRole(role)) {
        const Font& font = fonts.FontOf(role);
        node.GetNode(kFontName).SetValue(font.Name);
        SetNumber(node, kFontSizeName, font.Size);
        SetNumber(node, kTextColorName, font.TextColor.Value);
        SetNumber(node, kFontStyleName, FontStyleCode(font));
    } else {
        const Color background = fonts.GetBGColor(role);
        SetNumber(node, kTextColorName, fonts.GetFGColorValue(role).Value);
        SetNumber(node, kBackgroundName, (background == kBlack ? kWhite : background).Value);
    }
}

}  // namespace

std::vector<std::string> SchemeNames(const TFonts& fonts, const TParamFile& file) {
    std::vector<std::string> names;
    if (const TTavoParamNode* group = file.RootNode().FindNode(GroupName(fonts))) {
        for (const auto& scheme : group->Children()) names.push_back(scheme->Name());
    }
    return names;
}

SchemeKind FindScheme(const TFonts& fonts, const TParamFile& file, std::string_view name) {
    const TTavoParamNode* scheme = SchemeNode(fonts, file, name);
    if (!scheme) return SchemeKind::Missing;
    return scheme->GetAttribute(kStandardAttribute) == kNotStandard ? SchemeKind::User : SchemeKind::Standard;
}

std::string StoredSchemeName(std::string_view name) {
    return ReplaceAll(name, " ", "_");
}

bool IsUsableSchemeName(std::string_view name) {
    return name != kNoScheme && IsWritableNodeName(StoredSchemeName(name));
}

bool LoadFromXML(TFonts& fonts, const TParamFile& file, std::string_view name) {
    if (name == kNoScheme) return false;
    const TTavoParamNode* scheme = SchemeNode(fonts, file, name);
    fonts.SetDefaults();
    if (!scheme) return false;

    fonts.NegSign = ParseInteger(TextOf(*scheme, kNegSignName)) != 0;
    fonts.NegColor = {ParseInteger(TextOf(*scheme, kNegColorName)).value_or(fonts.NegColor.Value)};
    for (const auto& node : scheme->Children()) {
        if (const StyleRole role = StyleCodeIndex(node->Name()); role != StyleRole::Unknown) {
            LoadRole(fonts, role, *node);
        }
    }
    return true;
}

bool SaveToXML(const TFonts& fonts, TParamFile& file, std::string_view name) {
    if (!IsUsableSchemeName(name) || FindScheme(fonts, file, name) == SchemeKind::Standard) return false;
    TTavoParamNode& scheme = file.RootNode().GetNode(GroupName(fonts)).GetNode(StoredSchemeName(name));
    scheme.SetAttribute(kStandardAttribute, kNotStandard);
    SetNumber(scheme, kNegSignName, fonts.NegSign ? 1 : 0);
    SetNumber(scheme, kNegColorName, fonts.NegColor.Value);
    for (const StyleRole role : kStyleRoles) SaveRole(fonts, role, scheme.GetNode(StyleCode(role)));
    return true;
}

bool DeleteScheme(const TFonts& fonts, TParamFile& file, std::string_view name) {
    return FindScheme(fonts, file, name) == SchemeKind::User && file.DeleteNode({GroupName(fonts), name});
}

}  // namespace tavolin
