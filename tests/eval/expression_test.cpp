#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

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
    for (const auto& [first, second] : AmountPairs(random, 2, 200, 11)) {
        if (HasFailure()) break;
        // A literal has no sign of its own.
        const std::int64_t a = std::llabs(first);
        const std::int64_t b = std::llabs(second);
        const std::string x = DecimalText(a, 2);
        const std::string y = DecimalText(b, 2);
        Check({{"(" + x + " - " + y + ")#D0", DecimalText(RoundUnits(a - b, 2), 0)},
               {"((" + x + " - " + y + ") * 0,5)#D2", DecimalText(RoundUnits((a - b) * 5, 1), 2)},
               {"(" + x + " * 0,5 - " + y + " * 0,5)#D2", DecimalText(RoundUnits((a - b) * 5, 1), 2)},
               {"((" + x + " + " + y + ") * 0,375)#D2", DecimalText(RoundUnits((a + b) * 375, 3), 2)}});
    }
}

/// The text of an amount inside an expression, where a literal has no sign of its own.
std::string Literal(std::int64_t units, unsigned decimals) {
    const std::string text = DecimalText(std::llabs(units), decimals);
    return units < 0 ? "(0 - " + text + ")" : text;
}

/// x + y of the reckoning, and its z, as expressions.
std::string SumOf(const Reckoned& r) {
    return "(" + Literal(r.X, r.Decimals) + " + " + Literal(r.Y, r.Decimals) + ")";
}

std::string OtherOf(const Reckoned& r) {
    return Literal(r.Z, r.Decimals);
}

constexpr int kReckonings = 4000;

/// The same reckonings for every test.
std::vector<Reckoned> Reckonings() {
    std::mt19937_64 random(30);
    return RandomReckonings(random, kReckonings);
}

/// Counts the cases in which the evaluator and exact arithmetic differ, and shows the first few.
class Tally {
public:
    void Expect(const std::string& code, const std::string& got, const std::string& exact) {
        ++fCases;
        if (got != exact && ++fWrong <= 5) ADD_FAILURE() << code << " gives " << got << ", exactly " << exact;
    }
    void Report(std::string_view road) const {
        EXPECT_EQ(fWrong, 0) << road << ": " << fWrong << " wrong of " << fCases;
    }

private:
    int fCases = 0;
    int fWrong = 0;
};

const std::string kDivisionByZero = "1 TValue::Factor: Division med nul";

TEST_F(Expression, TwoAmountsCompareAsTheirDecimalNumbersDo) {
    Check({{"((0,05 - 0,02) = 0,03)", "1"},
           {"((0,05 - 0,02) >= 0,03)", "1"},
           {"((0,05 - 0,02) <= 0,03)", "1"},
           {"((0,05 - 0,02) <> 0,03)", "0"},
           {"(0,03 < (0,05 - 0,02))", "0"}});
    struct Comparison {
        std::string_view Operator;
        bool (*Holds)(std::int64_t difference);
    };
    const Comparison comparisons[] = {
        {"=", [](std::int64_t d) { return d == 0; }}, {"<>", [](std::int64_t d) { return d != 0; }},
        {"<", [](std::int64_t d) { return d < 0; }},  {"<=", [](std::int64_t d) { return d <= 0; }},
        {">", [](std::int64_t d) { return d > 0; }},  {">=", [](std::int64_t d) { return d >= 0; }}};
    const std::vector<Reckoned> reckonings = Reckonings();
    for (const Comparison& comparison : comparisons) {
        Tally tally;
        for (const Reckoned& r : reckonings) {
            const std::string code = "(" + SumOf(r) + " " + std::string(comparison.Operator) + " " + OtherOf(r) + ")";
            tally.Expect(code, Show(code), comparison.Holds(r.Difference()) ? "1" : "0");
        }
        tally.Report(comparison.Operator);
    }
}

TEST_F(Expression, NotAndAndOrTakeACalculatedAmountAsZeroAsItsDecimalNumberReads) {
    Check({{"((0,05 - 0,02 - 0,03) OR 0)", "0"},
           {"(NOT (0,05 - 0,02 - 0,03))", "1"},
           {"(1 AND (0,05 - 0,02 - 0,03))", "0"},
           {"((0,05 - 0,02 - 0,01) OR 0)", "1"}});
    Tally negation, both, either;
    for (const Reckoned& r : Reckonings()) {
        const std::string difference = "(" + SumOf(r) + " - " + OtherOf(r) + ")";
        const std::string truth = r.Difference() != 0 ? "1" : "0";
        const std::string code = "(NOT " + difference + ")";
        negation.Expect(code, Show(code), r.Difference() == 0 ? "1" : "0");
        both.Expect(difference + " AND 1", Show("(" + difference + " AND 1)"), truth);
        either.Expect("0 OR " + difference, Show("(0 OR " + difference + ")"), truth);
    }
    negation.Report("NOT");
    both.Report("AND");
    either.Report("OR");
}

TEST_F(Expression, ADivisorIsZeroAsItsDecimalNumberReads) {
    Check({{"(1 / ((0,15 - 0,07) - 0,08))", kDivisionByZero}, {"(1 / ((0,15 - 0,07) - 0,04))", "25"}});
    Tally tally;
    for (const Reckoned& r : Reckonings()) {
        const std::string code = "(1 / (" + SumOf(r) + " - " + OtherOf(r) + "))";
        const bool refused = Show(code) == kDivisionByZero;
        tally.Expect(code, refused ? "refused" : "divided", r.Difference() == 0 ? "refused" : "divided");
    }
    tally.Report("/");
}

TEST_F(Expression, AWholeNumberIsCutAsTheDecimalNumberReads) {
    EXPECT_EQ(Resolve("(0,03 + 0,96)"), 1);
    EXPECT_EQ(Resolve("(0 - 0,03 - 0,96)"), -1);
    EXPECT_EQ(Resolve("(0,03 + 0,95)"), 0);
    EXPECT_EQ(Resolve("(1000000,0299 + 0,96)"), 1000000);
    // A count of decimals below 0 writes none, and a calculated half goes up as it does at 0 decimals.
    Check({{"(0,265 * 100 - 26)#D-1", "1"}});

    std::mt19937_64 random(31);
    Tally tally;
    for (int pair = 0; pair < kReckonings; ++pair) {
        const unsigned decimals = pair % 4 < 2 ? 2 : 4;
        const std::int64_t nudge = PowerOfTen(decimals - 2);
        const std::int64_t x = RandomAmount(random, decimals);
        // Half of the sums lie just below a whole number, where the nudge of 0,01 reaches it.
        const auto whole = static_cast<std::int64_t>(random() % PowerOfTen(random() % 10)) * (pair % 4 == 0 ? 1 : -1);
        const std::int64_t y = pair % 2 == 0 ? whole * PowerOfTen(decimals) - (whole < 0 ? -nudge : nudge) - x
                                             : RandomAmount(random, decimals);
        const std::int64_t sum = x + y;
        const std::int64_t cut = (std::llabs(sum) + nudge) / PowerOfTen(decimals);
        const std::int64_t exact = std::clamp<std::int64_t>(sum < 0 ? -cut : cut, std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max());
        const std::string code = "(" + Literal(x, decimals) + " + " + Literal(y, decimals) + ")";
        tally.Expect(code, std::to_string(Resolve(code)), std::to_string(exact));
    }
    tally.Report("whole number");
}

}  // namespace
}  // namespace tavolin
