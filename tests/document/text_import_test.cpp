#include "document/text_import.h"

#include "core/clock.h"
#include "core/files/paths.h"
#include "document_test.h"

namespace tavolin {
namespace {

class TextImport : public DocumentTest {
protected:
    /// Gives the log.
    std::string Import(std::string_view text) {
        ImportTxtFile(*fDocument, WriteTestFile(fFolder / "tal.txt", text));
        return ReadTestFile(fFolder / "tal.log");
    }

    const std::filesystem::path fFolder = fHost.StartFolder() / "a.b";
};

TEST_F(TextImport, ReportsItsLinesInALogAndASummary) {
    const Clock::Fixed afternoon({TDateValue::Parse("05.03.2024"), 13, 7});
    const int updates = View().Updates;
    const std::string log = Import("Loen = 5 ; c\r\n Loen 5\nY=1");

    const std::string summary = "3 linier læst fra "_dk + (fFolder / "tal.txt").string() +
                                "\n1 variable updateret\n2 fejl fundet\nLog fil " + (fFolder / "tal.log").string();
    EXPECT_EQ(log,
              "Fejl i linie 2 ( Loen 5): Lighedstegn mangler!\nFejl i linie 3 (Y=1): Ukendt variabelnavn!\n"
              "05/03/2024 13:07\nDokument fil ny, endnu ikke navngivet\n" +
                  summary);
    EXPECT_THAT(fMessages.Texts(), ElementsAre(summary));
    EXPECT_EQ(fMessages.Boxes[0].Caption, "Textfil indlæst"_dk);
    EXPECT_EQ(Get("Loen"), "5,00");
    EXPECT_TRUE(fDocument->IsModified());
    EXPECT_GT(View().Updates, updates);
}

TEST_F(TextImport, StampsItsLogOnTheTwentyFourHourClock) {
    for (const auto& [hour, minute, stamp] :
         {std::tuple(0, 5, "00:05"), std::tuple(12, 0, "12:00"), std::tuple(23, 59, "23:59")}) {
        const Clock::Fixed now({TDateValue::Parse("31.12.2024"), hour, minute});
        EXPECT_THAT(Import(""), StartsWith("31/12/2024 " + std::string(stamp) + "\nDokument fil"));
    }
}

TEST_F(TextImport, NamesTheFirstFaultOfALineAndStoresNothingOfIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"= 5", "Variabelnavn mangler!"},
        {"Navn = \"Hans", "Afsluttende anførselstegn mangler!"_dk},
        {"Navn = ; intet", "Værdien mangler!"_dk},
        {"Navn = \"\"", "Værdien mangler!"_dk},
        {"Loen = 5 6", "Kun kommentarer efter værdien!"_dk},
        {"Loen = fem", "Numerisk værdi påkrævet!"_dk},
        {"Sagsnr = 5", "Udefineret fejl"},
        {std::string(64, 'A') + "=1", "Illegalt variabelnavn!"},
        {"Navn=" + std::string(180, 'A'), "Værdien er for lang!"_dk},
    };
    for (const auto& [line, fault] : cases) {
        EXPECT_THAT(Import(line), StartsWith("Fejl i linie 1 (" + line + "): " + fault + "\n"));
    }
    EXPECT_FALSE(fDocument->IsModified());
}

TEST_F(TextImport, SkipsCommentsKeepsQuotedTextsAndCutsLongLinesIntoPieces) {
    const std::string log = Import("\n[Afsnit]\n\tnavn\t=\t\"a; b=[c]\" ;d\n;" + std::string(253, '-') + "Loen=7\n");
    EXPECT_THAT(log, HasSubstr("\n5 linier"));
    EXPECT_THAT(log, EndsWith("\n2 variable updateret\nIngen fejl fundet"));
    EXPECT_EQ(Get("Navn") + Get("Loen"), "a; b=[c]7,00");
}

TEST_F(TextImport, ReadsANumberWithAnExponentAsTheProgramThatWroteItMeantIt) {
    EXPECT_THAT(Import("Loen = 1e3\nRenter = 2,5E-1\n"), EndsWith("\n2 variable updateret\nIngen fejl fundet"));
    EXPECT_EQ(Get("Loen") + " " + Get("Renter"), "1000,00 0,250");
}

TEST_F(TextImport, NeverHarmsAnotherFile) {
    const std::filesystem::path oldLog = WriteTestFile(fFolder / "mangler.log", "gammel");
    ImportTxtFile(*fDocument, fFolder / "mangler.txt");
    EXPECT_THAT(fMessages.Texts(),
                ElementsAre(PathText(fFolder / "mangler.txt") + " kunne ikke læses: Filen findes ikke"_dk));
    EXPECT_EQ(ReadTestFile(oldLog), "gammel");

    const std::filesystem::path input = WriteTestFile(fFolder / "tal.log", "Loen=1");
    std::filesystem::create_directory(fFolder / "tal.log.log");
    ImportTxtFile(*fDocument, input);
    EXPECT_EQ(ReadTestFile(input), "Loen=1");
    EXPECT_EQ(Get("Loen"), "1,00") << "Although no log could be made";
}

}  // namespace
}  // namespace tavolin
