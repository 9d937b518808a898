#include <gmock/gmock.h>

#include "core/text.h"
#include "support/test_installation.h"
#include "year_script.h"

namespace tavolin {
namespace {

using testing::ElementsAre;

class YearLists : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(fYear.Init(), Error::None); }

    static const std::vector<std::string>& Entries(const YearScript& script, std::string_view list) {
        return script.Document.FindTextList(SymbolCode(list))->Texts().Items();
    }

    TestInstallation fInstallation{R"(script Tavolin
        texts Kommuner { "gammel" }
        texts Lande { "Danmark" }
        texts Kontorer)"};
    TTavoXMLScriptFile fYear{2023, fInstallation.Parameters()};
};

TEST_F(YearLists, BothFilesMergeIntoTheListsOfEveryDocument) {
    fInstallation.WriteLists(
        "<KOMMUNER> <a> 101;By </a> <b> </b> <c> 147;Land </c> </KOMMUNER> <Lande> </Lande>"
        "<Ukendt> <a> 1 </a> </Ukendt>");
    fInstallation.WriteFile("Data/Adresser.xml",
                            "<Lister> <KOMMUNER> <a> 101;Ny </a> <d> 151 </d> </KOMMUNER>"
                            "<Kontorer> <a> Torvet </a> </Kontorer> </Lister>\n");
    for (int period = 0; period < 2; ++period) {
        YearScript script(fYear);
        ASSERT_EQ(fYear.GetKommuneFil(script.Document), Error::None);
        EXPECT_THAT(Entries(script, "Kommuner"), ElementsAre("101;Ny", "", "147;Land", "151"));
        EXPECT_THAT(Entries(script, "Lande"), ElementsAre("Danmark"));
        EXPECT_THAT(Entries(script, "Kontorer"), ElementsAre("Torvet"));
        fInstallation.WriteLists("a file that is not read again");
    }
}

TEST_F(YearLists, AnswerLookUpsOnceLoaded) {
    fInstallation.WriteLists(
        "<Satser> <Top> <Pct> 15 </Pct> </Top> <Bund> 12.09 </Bund> </Satser>"
        "<KommuneSkift> <Ny_By> 101;By </Ny_By> <A> ;101 </A> <B> 101 </B> </KommuneSkift>");
    EXPECT_EQ(fYear.GetLister("Satser", "Top", "Pct"), "");
    YearScript script(fYear);
    ASSERT_EQ(fYear.GetKommuneFil(script.Document), Error::None);

    EXPECT_EQ(fYear.GetLister("Satser", "Top", "Pct"), "15");
    EXPECT_EQ(fYear.GetLister("Satser", "", "Bund"), "12.09");
    EXPECT_EQ(fYear.GetKommuneSkift("Ny By"), "101");
    for (const char* key : {"A", "B", "C", ""}) EXPECT_EQ(fYear.GetKommuneSkift(key), "") << key;
}

TEST_F(YearLists, ReportAMissingElementOrFileAfterApplyingWhatCameBefore) {
    fInstallation.WriteLists("<Lande> <a> Norge </a> </Lande>");
    fInstallation.Remove({"Program"}, "KommuneAdresseFil");
    YearScript script(fYear);
    EXPECT_EQ(fYear.GetKommuneFil(script.Document), Error::TagNotFound);
    EXPECT_THAT(Entries(script, "Lande"), ElementsAre("Norge"));

    fInstallation.Set({"Aarstal", "2023", "KommuneFil"}, "Mangler.xml");
    EXPECT_EQ(Raised([&] { return fYear.GetKommuneFil(script.Document); }).Index(), Error::FileNotFound);
}

TEST_F(YearLists, RefuseMoreEntriesThanAScriptListHolds) {
    std::string entries;
    for (int i = 0; i < 2049; ++i) entries += ReplaceAll("<n#> # </n#>\n", "#", std::to_string(i));
    fInstallation.WriteLists("<Lande>" + entries + "</Lande>");
    YearScript script(fYear);
    EXPECT_EQ(Raised([&] { return fYear.GetKommuneFil(script.Document); }).Index(), Error::OutOfMemory);
}

}  // namespace
}  // namespace tavolin
