#include "forms/fonts/fonts.h"

#include <gmock/gmock.h>

#include "core/params/param_file.h"
#include "core/params/param_writer.h"
#include "forms/fonts/color_schemes.h"
#include "forms/fonts/font_settings.h"
#include "support/memory_settings.h"

namespace tavolin {
namespace {

using enum StyleRole;

constexpr Color kYellow = Color::FromRgb(255, 255, 0);
constexpr Color kBlue = Color::FromRgb(0, 0, 255);
const Font kArial{.Name = "Arial Narrow", .Size = 12, .Bold = true, .StrikeOut = true};

TFonts EditedFonts() {
    TFonts fonts(false);
    fonts.SetFont(DEF, kArial);
    fonts.SetFont(TOT, {.Name = "Times", .Italic = true, .Underline = true, .TextColor = kBlue});
    fonts.SetBGColor(WBG, kYellow);
    fonts.SetFGColor(RO, kBlue);
    fonts.NegSign = false;
    fonts.NegColor = kGray;
    return fonts;
}

class FontStorage : public testing::Test {
protected:
    FontStorage() {
        fSchemes.LoadText(
            "<ScreenFonts> <Default> <NegColor> 7 </NegColor> </Default>"
            "  <Egen Standard=0> <NegColor> x </NegColor> <Ukendt> </Ukendt> <NO> </NO>"
            "    <DEF> <FontSize> 14 </FontSize> <FontStyle> 7 </FontStyle> </DEF> <SF> </SF> </Egen>"
            "</ScreenFonts>");
    }

    TFonts FromSettings() {
        TFonts fonts(false);
        CheckedReading reading(fSettings);
        LoadFromRegistry(fonts, reading, fSchemes);
        return fonts;
    }

    MemorySettings fSettings;
    TParamFile fSchemes;
};

TEST(Fonts, DerivedRolesFollowTheirSource) {
    const TFonts fonts = EditedFonts();
    EXPECT_EQ(fonts.FontOf(CHL), kArial);
    EXPECT_EQ(fonts.FontOf(LBG).Name, "Courier new");
    EXPECT_EQ(fonts.GetBGColor(CH2), kYellow);
    EXPECT_EQ(fonts.GetBGColor(DEF), kWhite);
    EXPECT_EQ(fonts.GetBGColor(NO), Color{15724527});
}

TEST(Fonts, GiveTheFontsOfTheirRolesAndOfTheCanvasOnly) {
    const TFonts fonts = EditedFonts();
    ASSERT_NE(fonts.GetFont(DEF), nullptr);
    EXPECT_EQ(*fonts.GetFont(DEF), kArial);
    ASSERT_NE(fonts.GetFont(kCanvasFontRole), nullptr);
    EXPECT_EQ(fonts.GetFont(kCanvasFontRole)->TextColor, Color::FromSystem(SystemColor::MenuText));
    for (const int index : {18, 20}) EXPECT_EQ(fonts.GetFont(StyleRole{index}), nullptr) << index;
    EXPECT_EQ(&fonts.FontOf(StyleRole{18}), fonts.GetFont(kCanvasFontRole));
}

TEST_F(FontStorage, ASetSurvivesTheSettings) {
    TFonts fonts = EditedFonts();
    Font blue = kArial;
    blue.TextColor = kBlue;
    for (const StyleRole role : {DEF, WBG, FBG}) fonts.SetFontData(role, blue);
    SaveToRegistry(fonts, fSettings);
    EXPECT_EQ(FromSettings(), fonts);
    EXPECT_EQ(fSettings.Get("Screen\\DEF", "FontStyle"), MemorySettings::Value(18));
    EXPECT_FALSE(fSettings.KeyExists("Print"));

    fonts.SetBGColor(WBG, kBlack);
    SaveToRegistry(fonts, fSettings);
    EXPECT_EQ(FromSettings().GetBGColor(HL1), Color{-1});
}

TEST_F(FontStorage, TheSettingsMayNameASchemeOrBeIncomplete) {
    EXPECT_EQ(FromSettings().NegColor, Color{7});

    fSettings.WriteInteger("Screen\\DEF", "FontSize", 12);
    fSettings.WriteString("Screen", "Farveskema", "Findes_ikke");
    EXPECT_EQ(FromSettings().FontOf(TOG), (Font{.Name = "Courier New", .Size = 12}));

    fSettings.WriteString("Screen", "Farveskema", "Egen");
    const TFonts linked = FromSettings();
    EXPECT_EQ(linked.FontOf(SF), (Font{.Name = "Courier New", .Size = 14, .Bold = true, .Italic = true}));
    EXPECT_EQ(linked.FontOf(NO).Size, 10) << "it stands before DEF";
    EXPECT_EQ(linked.GetBGColor(NO), Color{15724527});
    EXPECT_EQ(linked.NegColor, Color{255});
    EXPECT_EQ(linked.SchemeName, "NONE");
}

TEST_F(FontStorage, ASchemeSurvivesItsFileUntilItIsDeleted) {
    ASSERT_TRUE(SaveToXML(EditedFonts(), fSchemes, "Min gule"));
    ASSERT_TRUE(SaveToXML(TFonts(true), fSchemes, "Tryk"));
    fSchemes.LoadText(ParamTreeText(fSchemes.RootNode()).value());

    TFonts fonts(false);
    EXPECT_THAT(SchemeNames(fonts, fSchemes), testing::ElementsAre("Default", "Egen", "Min_gule"));
    EXPECT_TRUE(LoadFromXML(fonts, fSchemes, "Min gule"));
    EXPECT_FALSE(LoadFromXML(fonts, fSchemes, "NONE"));
    EXPECT_EQ(fonts, EditedFonts());

    EXPECT_TRUE(DeleteScheme(fonts, fSchemes, "Min_gule"));
    EXPECT_FALSE(LoadFromXML(fonts, fSchemes, "Min_gule"));
    EXPECT_EQ(fonts, TFonts(false));
}

TEST_F(FontStorage, StandardSchemesAndUnreadableNamesAreRefused) {
    for (const char* name : {"Default", "NONE", "", "a>b", "/a", "a\tb"}) {
        EXPECT_FALSE(SaveToXML(EditedFonts(), fSchemes, name)) << name;
    }
    EXPECT_FALSE(DeleteScheme(EditedFonts(), fSchemes, "Default"));
    EXPECT_FALSE(fSchemes.Modified());
}

}  // namespace
}  // namespace tavolin
