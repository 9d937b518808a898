#include <limits>
#include <random>

#include "evaluation.h"
#include "support/decimal_amounts.h"
#include "support/errors.h"

namespace tavolin {
namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

class Expression : public Evaluation {
protected:
    Expression() {
        fDocument.SetNumber("A", 1234.56);
        fDocument.SetNumber("Tom", std::nullopt);
        fDocument.SetText("Dato", " 01.02.2023 ");
        fRange.Periods[1].SetNumber("A", 100);
    }

    void Check(Cases cases) {
        for (const auto& [operand, shown] : cases) EXPECT_EQ(Show(operand), shown) << operand;
    }

    int Resolve(std::string_view text) { return TValuex(Context()).ResolveIntegerExpression(text); }
};

TEST_F(Expression, OrBindsLikeAProductAndAndLikeASum) {
    Check({{"(2*3+4*5)", "26"},
           {"(1 - 2 - 3)", "-4"},
           {"(8 / 2 / 2)", "2"},
           {"(1,25 * 4)", "5"},
           {"(1e2 + 1)", "101"},
           {"(2) * (3 + 4)", "14"},
           {"(1 AND 0 OR 1)", "1"},
           {"(1 or 1 and 0)", "0"},
           {"(2 + 0 OR 5)", "3"},
           {"(NOT 5)", "0"},
           {"(nOt(2 - 2) + 1)", "2"}});
}

TEST_F(Expression, AComparisonHasOneArgumentOnEachSideAndGivesANumber) {
    Check({{"(A>5)", "1"},
           {"(5 >= 5) + (5 <= 4) + (5 <> 5) + (4 < 5)", "2"},
           {"(10 > 9)", "1"},
           {"(1 = 1 + 2)", "3"},
           {"(1) + 2 = 3", "3|3"},
           {"((1 + 2) = 3)", "1"},
           {"(HP.Gade = ÆF.Gade) + 1", "2"},
           {"(ÆF.Navn > HP.Navn)", "1"},
           {"(PAGENO = (3 + 4))", "1"}});
}

TEST_F(Expression, ANameGivesTheDocumentsText) {
    fDocument.Name = "Hansen";
    fRange.Periods[1].Name = "Anden";
    for (const char* name : {"ANDEL", "ORDRE", "NOT.E", "Oræ[1]"}) fDocument.SetNumber(name, 2);
    fDocument.SetText(std::string(63, 'n'), std::string(300, 't'));
    Check({{"ÆF.Navn, hej", "Åse|, hej"},
           {"Dato#L8", " 01.02.2023 "},
           {"A#O1", "1235"},
           {"docname", "Hansen"},
           {"DOCNAME#F1", "Anden"},
           {"Version", "24.1"},
           {"(PageNo + 1)", "7"},
           {"(ANDEL + ORDRE + NOT.E + Oræ[1])", "8"},
           {std::string(64, 'n'), std::string(255, 't') + "|n"}});
}

TEST_F(Expression, AVariableWithoutAValueIsEmptyAloneAndZeroInACalculation) {
    Check({{"Tom", ""}, {"(Tom + 5)", "5"}, {"(Tom = 0)", "1"}});
}

TEST_F(Expression, FormatCodesSetDecimalsDocumentLengthAndSign) {
    Check({{"A#d2#X", "1234,56|#X"},
           {"A#D2#F1#D1", "100,0"},
           {"A#F1#F-1", "1235"},
           {"(A#F1 + 1)", "101"},
           {"(A)#D2", "1235,00"},
           {"-5,25#D2#O1", "5,25"},
           {"0#D2#O1", "0,00"},
           {"(Dato) #L8", "01.02.23"},
           {"(Dato)#L1", " 01.02.2023 "},
           {"A#L10)", "1235|)"},
           {"1#D2000000000", "1," + std::string(253, '0')}});
}

TEST_F(Expression, ACountrysAmountTakesThePlaceOfTheValue) {
    fRange.CountryAmounts["A"] = "40,50";
    Check({{"(A * 2)", "81"}, {"HP.Navn", "Søren"}});
}

TEST_F(Expression, AFaultNamesItselfAndTheOperationThatFoundIt) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '(') + '1' + std::string(depth, ')'); };
    const auto padded = [](std::size_t length) { return "(1" + std::string(length - 1, ' ') + ')'; };
    Check({{"(5/0)", "1 TValue::Factor: Division med nul"},
           {"(-5)", "33 TValue::GetArg: Binær operator ulovlig på dette sted"},
           {"()", "33 TValue::GetArg: Uventet afslutning af linie"},
           {"(NOT)", "33 TValue::GetArg: Uventet afslutning af linie"},
           {"(1) + )", "33 TValue::GetArg: Højre parantes ulovlig på dette sted"},
           {"(NOT NOT 1)", "33 TValue::GetArg: Ulovlig sammensætning af operatorer"},
           {"(NOT Dato)", "33 TValue::GetArg: Logisk operation på tekst"},
           {"(1 + Dato)", "33 TValue::Term: Aritmetisk operation på tekst"},
           {"(1 + 2 * Dato)", "33 TValue::Factor: Aritmetisk operation på tekst"},
           {"((A)", "33 TValue::ExtractParanthesis: Højreparantes mangler"},
           {padded(510), "1"},
           {padded(511), "33 TValue::ExtractParanthesis: Højreparantes mangler"},
           {nested(64), "1"},
           {nested(65), "33 TValue::GetArg: For mange paranteser inden i hinanden"},
           {"1.5", "33 TValue::GetVar: Formatfejl i tal"},
           {"12e", "33 TValue::GetVar: Formatfejl i tal"},
           {"Ukendt", "7 TValue::GetVar: Værdien af variablen Ukendt kunne ikke findes (fejlkode 7)"},
           {"(A#D2)", "33 TValue::GetVarFormat: Formatkoder efter et variabelnavn der er brugt som argument"},
           {"A#F", "33 TValue::GetVarFormat: Dokumentnummer angivelse skal være et tal"},
           {"A#F2", "33 TValue::CheckDocNo: Der refereres til et ikke-eksisterende dokument"},
           {"A#F-2", "33 TValue::CheckDocNo: Der refereres til et ikke-eksisterende dokument"},
           {"A#D2,5", "33 TValue::GetInteger: Heltal forventet"},
           {"A#L10 x", "33 TValue::GetInteger: Heltal forventet"}});
}

TEST_F(Expression, AWholeNumberIsCutOffAfterANudgeAndStaysWithinItsRange) {
    EXPECT_EQ(Resolve("(7 / 2)"), 3);
    EXPECT_EQ(Resolve("(0 - 7 / 2)"), -3);
    EXPECT_EQ(Resolve("2,999"), 3);
    EXPECT_EQ(Resolve("0 - 2,999"), -3);
    EXPECT_EQ(Resolve("1e20"), std::numeric_limits<int>::max());
    EXPECT_EQ(Resolve("0 - 1e4000 * 1e4000"), std::numeric_limits<int>::min());
    EXPECT_EQ(Resolve("1e4000 * 1e4000 * 0"), 0);
    EXPECT_EQ(Raised([&] { return Resolve("Dato"); }).Message(), "Numerisk argument forventet");
}

TEST_F(Expression, ASumOrADifferenceRoundsAsExactDecimalArithmeticDoes) {
    Check({{"(64,88 - 63,38)#D0", "2"}, {"((100000,55 - 99999,20) * 0,5)#D2", "0,68"}});
    std::mt19937_64 random(25);
    for (unsigned digits = 1; digits <= 13; ++digits) {
        const std::int64_t from = PowerOfTen(digits - 1);
        for (int pair = 0; pair < 200 && !HasFailure(); ++pair) {
            const auto a = from + static_cast<std::int64_t>(random() % (9 * from));
            // A literal has no sign of its own.
            const auto b =
                std::llabs(pair % 2 == 0 ? a - static_cast<std::int64_t>(random() % PowerOfTen(random() % (digits + 1)))
                                         : static_cast<std::int64_t>(random() % (10 * from)));
            const std::string x = DecimalText(a, 2);
            const std::string y = DecimalText(b, 2);
            Check({{"(" + x + " - " + y + ")#D0", DecimalText(RoundUnits(a - b, 2), 0)},
                   {"((" + x + " - " + y + ") * 0,5)#D2", DecimalText(RoundUnits((a - b) * 5, 1), 2)},
                   {"(" + x + " * 0,5 - " + y + " * 0,5)#D2", DecimalText(RoundUnits((a - b) * 5, 1), 2)},
                   {"((" + x + " + " + y + ") * 0,375)#D2", DecimalText(RoundUnits((a + b) * 375, 3), 2)}});
        }
    }
}

}  // namespace
}  // namespace tavolin
