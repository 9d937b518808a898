// The evaluator on real documents; its own tests run against a fake.

#include "core/text.h"
#include "document/periods/doc_array.h"
#include "document_test.h"
#include "eval/parser_info.h"
#include "eval/value.h"

namespace tavolin {
namespace {

using Cases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

std::string YearWithLetters() {
    const std::string withDecimals =
        ReplaceAll(SmallYear(), "number Ejendom.HP.Andel1;", "number Ejendom.HP.Andel1:2;");
    return ReplaceAll(withDecimals, "number V1.Æ;", "number V1.Æ:2;") + R"(
number BrevAntal;  key BrevAntal onevalue
number BrevNummer; key BrevNummer onevalue
key P23.Ugift onevalue; key HP.Gade
texts Poster { "Loen" "-Renter" }
)";
}

class Evaluating : public DocumentTest {
protected:
    Evaluating() : DocumentTest(YearWithLetters()) {}

    /// An operand's text, or the lines of a J code with "|" between them.
    std::string Evaluate(std::string_view code, DateRange range = {}) {
        const std::shared_ptr<TDocArray> documents = fDocument->CreateDocArray(range);
        TParserInfo context(*documents, fDocument->GetPrintOptions(), fLetterNumber, kWordLead, fPageNumber, "Form");
        TValuex value(context, {.Tabs = true});
        if (!code.starts_with("#J")) return value.GetVar(code).Text;
        code.remove_prefix(2);
        value.ProcessJCode(code);
        std::string lines;
        for (const OutputLine& line : value.Lines()) lines += (lines.empty() ? "" : "|") + line.Text;
        return lines;
    }

    void Check(Cases cases, DateRange range = {}) {
        for (const auto& [code, text] : cases) EXPECT_EQ(Evaluate(code, range), text) << code;
    }

    int fLetterNumber = kMainPersonLetter;
    int fPageNumber = 1;
};

TEST_F(Evaluating, ReadsAPlainDocument) {
    Set("Loen", "1234,56");
    Set("Navn", "Hansen");
    SaveUnder(fFile);
    Check({{"Loen#D2", "1234,56"},
           {"(Loen - Skat)#D1", "778,0"},
           {"(AarsTal + 1)", "2024"},
           {"Renter#F0", ""},
           {"(Renter#F0 + 5)", "5"},
           {"(StartDato)#L5", "01.01"},
           {"DOCNAME", "Hansen"},
           {"#JX;list=-Poster#D2", "-1234,56"},
           {"#JW;blt=Periode#D2", "1234,56"}});
}

TEST_F(Evaluating, SumsThePeriodsOfARangeOrReadsOneOfThem) {
    Renew(kHalves);
    Set("Loen", "365");
    Set("Kasse.Ultimo", "50");
    SaveUnder(fFile);
    Check({{"Loen", "365"},
           {"Loen#F1", "184"},
           {"(Loen#F0 - Loen#F1)", "-3"},
           {"(Kasse.Ultimo * 2)", "100"},
           {"AarsTal", "2023"},
           {"StartDato", "(Flere)"},
           {"StartDato#F1", "01.07.2023"},
           {"DOCNAME#F1", "Hansen"},
           {"#JX;navn=-Loen#F0", "-181"}});
    const DateRange autumn = Days("01.09.2023", "30.11.2023");
    Check({{"Loen", "184"}, {"StartDato#F0", "01.07.2023"}}, autumn);
    EXPECT_EQ(Raised([&] { return Evaluate("Loen#F1", autumn); }).Index(), Error::CorruptTemplate);
}

TEST_F(Evaluating, EveryPeriodHasTheDocumentsNotes) {
    Renew(kHalves);
    ImportTestNotes(*fDocument, "NOTE\tLoen\tCIT\tfra to steder\t\nLINE\tA/S\t100,00\t\t\t00\n");
    Check({{"#JY;navn=Loen", "\tfra to steder"},
           {"#JY;navn=Loen#F1", "\tfra to steder"},
           {"#JZHT;blt=Periode#F1", "\tA/S\t100,00"}});
}

TEST_F(Evaluating, AShareOrABusinessIsHeldWhenItIsAboveZero) {
    for (const auto& [value, held] : {std::pair{"33,33", true}, std::pair{"0,50", true}, std::pair{"2", true},
                                      std::pair{"0", false}, std::pair{"-0,50", false}}) {
        Set("Ejendom.HP.Andel1", value);
        Set("V1.Æ"_dk, value);
        const TLetterInfo letter(*fDocument);
        EXPECT_THAT(letter.MainPersonHoldings().Properties, ElementsAre(held, false, false, false)) << value;
        EXPECT_THAT(letter.SpouseHoldings().Businesses, ElementsAre(held, false, false, false)) << value;
    }
}

TEST_F(Evaluating, ALetterCodeTellsTheScriptWithoutChangingTheDocument) {
    for (const auto& periodEnds : {std::vector<std::string>{}, kHalves}) {
        Renew(periodEnds);
        Set("P23.Ugift", "0");
        Set("HP.Gade", "Vej 1");
        SaveUnder(fFile);
        Check({{"#JA", ""}, {"BrevAntal", "2"}, {"BrevNummer", "1"}});
        EXPECT_FALSE(fDocument->IsModified());
    }
}

}  // namespace
}  // namespace tavolin
