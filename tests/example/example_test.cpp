#include <gmock/gmock.h>

#include "core/encoding.h"
#include "document/document_notes.h"
#include "document/file/opening.h"
#include "document/periods/doc_array.h"
#include "document/screen_forms.h"
#include "document/text_import.h"
#include "eval/parser_info.h"
#include "eval/value.h"
#include "forms/fonts/fonts.h"
#include "forms/form.h"
#include "script/document/document_api.h"
#include "support/example_installation.h"
#include "support/recorded_messages.h"
#include "support/test_host.h"

namespace tavolin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Example : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_THAT(fMessages.Texts(), IsEmpty());
        EXPECT_THAT(View().ShownBoxes, IsEmpty());
    }

    FakeView& View() { return FakeViewOf(*fDocument); }
    std::filesystem::path File(const std::string& name) const { return fHost.Installation.Folder() / name; }
    void Open(const std::string& name) { fDocument = fHost.OpenDocument(File(name)); }

    /// The values, with a blank between them and "-" for one that was never given.
    std::string Values(std::initializer_list<std::string_view> names) {
        std::string values;
        for (const std::string_view name : names) {
            const std::string value = ToUtf8(fDocument->GetVarValue(FromUtf8(name)).Value);
            values += (values.empty() ? "" : " ") + (value.empty() ? "-" : value);
        }
        return values;
    }

    void Type(std::string_view form, std::string_view name, std::string_view text) {
        const std::unique_ptr<EForm> definition = fDocument->Script().NewForm(SymbolCode(form));
        const auto field = std::ranges::find(definition->Fields(), SymbolCode(name), &EField::Id);
        ASSERT_NE(field, definition->Fields().end());
        static_cast<void>((*field)->CheckInput(FromUtf8(text)));
    }

    /// The lines of a J code over the whole document, with "|" between them.
    std::string Expand(std::string_view code) {
        const std::shared_ptr<TDocArray> documents = fDocument->CreateDocArray();
        const int letterNumber = kMainPersonLetter;
        const int pageNumber = 1;
        TParserInfo context(*documents, fDocument->GetPrintOptions(), letterNumber, kWordLead, pageNumber, "Form");
        TValuex value(context, {.Tabs = true});
        const std::string text = FromUtf8(code);
        std::string_view rest = text;
        value.ProcessJCode(rest);
        std::string lines;
        for (const OutputLine& line : value.Lines()) lines += (lines.empty() ? "" : "|") + ToUtf8(line.Text);
        return lines;
    }

    void ChangeYear(std::string_view choice) {
        View().InYearDialog = [=, this] { Type("NytYear", "NytYear.Valg", choice); };
        OpenFormByName(*fDocument, "NytYear");
    }

    RecordedMessages fMessages;
    TestHost fHost{TheExample()};
    std::unique_ptr<TTavoDoc> fDocument;
};

TEST_F(Example, StartsInBothYearsWithTheirOwnRatesAndBaseCalculations) {
    for (const auto& [year, expected] : {std::pair{2023, "31.12.2023 48000 12,06 København 23,70"},
                                         std::pair{2024, "31.12.2024 49700 12,01 København 23,60"}}) {
        fDocument = fHost.NewDocument({}, year);
        EXPECT_EQ(Values({"Skat", "HP.Kommunepct"}), "0 25,00");
        EXPECT_EQ(OpenDoc(*fDocument, File("Data/" + std::to_string(year) + ".tvd")), Error::None);
        EXPECT_EQ(Values({"SlutDato", "Sats.Personfradrag", "Sats.Bundskat", "HP.Kommune", "HP.Kommunepct"}), expected);
    }
}

TEST_F(Example, EveryFormDecodesItsLinesAndHasAValueForEachField) {
    Open(kExampleCouple);
    const TFonts fonts(false);
    for (const auto& [code, position] : fDocument->Script().Objects().FormDirectory) {
        SCOPED_TRACE(fDocument->Script().GetName(code));
        const TTavoForm form(*fDocument, fDocument->Script().NewForm(code), fDocument->CreateDocArray(), fonts,
                             FormKind::Screen);
        for (const auto& field : form.Definition().Fields()) {
            const std::string name = fDocument->Script().GetName(field->Id());
            EXPECT_EQ(fDocument->GetVarValue(name).Index, Error::None) << name;
        }
    }
}

TEST_F(Example, CalculatesTheSavedCouplesTax) {
    Open(kExampleCouple);
    // 12.06 % of 594,400, 15 % of 73,500, and 24.52 % and 0.74 % of 484,704.
    EXPECT_EQ(Values({"HP.Navn", "HP.Personlig", "HP.Fradrag", "HP.Skattepligtig"}), "Søren Holm 642400 75896 532704");
    EXPECT_EQ(Values({"HP.AMBidrag", "HP.Bundskat", "HP.Topskat", "HP.Kommuneskat", "HP.Kirkeskat", "HP.Skat"}),
              "57600 71685 11025 118849 3587 262746");
    // 31,840 of AM-bidrag, 12.06 % of 319,660 and 24.52 % of 277,273.
    EXPECT_EQ(Values({"ÆF.Virksomhed", "ÆF.Skat", "Restskat"}), "380000 138378 -876");
    EXPECT_TRUE(fDocument->Notes().HasNote("HP.Udland"));

    Type("S10Ind", "Civilstand", "Enlig");
    EXPECT_EQ(Values({"HP.Virksomhed", "ÆF.Skat", "ÆF.Restskat", "ÆF.Honorar"}), "380000 0 0 18000");
}

TEST_F(Example, SumsTheTaxOfTheSavedPeriods) {
    Open(kExampleWithPeriods);
    EXPECT_THAT(fDocument->GetPeriodTexts(), ElementsAre("01.01.2024", "30.06.2024", "31.12.2024"));
    // The allowance is shared out as 24,714 and 24,986, which gives 99,458 and 41,454 in tax.
    EXPECT_EQ(Values({"HP.Kommunepct", "HP.Personlig", "HP.Skat", "Restskat"}), "25,50 380400 140912 2912");
}

TEST_F(Example, ImportsItsTextFile) {
    fDocument = fHost.NewDocument({}, 2024);
    ImportTxtFile(*fDocument, File("Eksempler/Oplysninger.txt"));
    EXPECT_THAT(std::exchange(fMessages.Boxes, {}).at(0).Text, HasSubstr("Ingen fejl fundet"));
    EXPECT_EQ(Values({"HP.Navn", "HP.Kommunepct", "HP.Personlig"}), "Mads Kjær 25,40 441600");
}

TEST_F(Example, OffersToLowerAPensionPaymentToItsLimit) {
    Open(kExampleCouple);
    for (const auto& [answer, expected] :
         {std::pair{ButtonSignal::Cancel, "50000 50000"}, std::pair{ButtonSignal::No, "70000 60900"},
          std::pair{ButtonSignal::Yes, "60900 60900"}}) {
        View().DialogAnswer = answer;
        Type("HP.Indkomstskema", "HP.Ratepension", "70000");
        EXPECT_EQ(Values({"HP.Ratepension", "HP.Pensionsfradrag"}), expected);
    }
    View().ShownBoxes.clear();
}

TEST_F(Example, PrintsTheNoteOfAnAmountAndOfItsOneOffPartOnce) {
    Open(kExampleCouple);
    ImportTestNotes(*fDocument, FromUtf8("NOTE\tHP.Løn\tCIT\tHeraf bonus\t\nLINE\tBonus\t40000,00\t\t\t00\n"));
    // The key selects HP.Løn and EG.HP.Løn, and the letter also the spouse's pay, which has no note.
    const std::string total = "\tTekst\tBeløb|\tLøn\t40.000,00|\t\t–––––––––|\tI alt\t40.000,00|\t\t=========";
    const std::pair<const char*, std::string> cases[] = {
        {"Y;art=Løn;ej=Person;ejnr=1", "\tHeraf bonus"},
        {"V;art=Løn", "\tHeraf bonus"},
        {"ZT;art=Løn;ej=Person;ejnr=1", "\tTekst\tBeløb|\tBonus\t40.000,00"},
        {"RC;art=Løn;ej=Person;ejnr=1", "\tBonus\t40.000,00|\tI alt\t40.000,00"},
        {"R;(navn=HP.Løn;navn=EG.HP.Løn;tot=Løn);tot=I alt", total},
        {"R;(navn=HP.Løn;tot=Løn);(navn=EG.HP.Løn;tot=Engangs);tot=I alt", total},
    };
    for (const auto& [code, lines] : cases) EXPECT_EQ(Expand(code), lines) << code;
}

TEST_F(Example, CarriesWhatTheUserChoosesIntoTheNextYear) {
    for (const auto& [choice, expected] :
         {std::pair{"Stamoplysninger", "- - - - -"}, std::pair{"Stamoplysninger og primosaldi", "95000 120000 0 - -"},
          std::pair{"Alle beløb, ultimo bliver primo", "95000 120000 40000 720000 0"},
          std::pair{"Alle beløb uændret", "80000 120000 40000 720000 262000"}}) {
        SCOPED_TRACE(choice);
        Open(kExampleCouple);
        ChangeYear(choice);
        EXPECT_EQ(Values({"AarsTal", "StartDato", "Sats.Personfradrag", "ÆF.Navn", "ÆF.Kommunepct", "NytYear.Opdater"}),
                  "2024 01.01.2024 49700 Åse Holm 24,52 0");
        EXPECT_EQ(Values({"V1.Lager.Primo", "V1.Driftsmidler.Primo", "V1.Tilgang", "HP.Løn", "HP.ASkat"}), expected);
    }
}

}  // namespace
}  // namespace tavolin
