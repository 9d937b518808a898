#include <gmock/gmock.h>

#include "core/clock.h"
#include "core/text.h"
#include "script/formula/test_engine.h"

namespace tavolin {
namespace {

using testing::HasSubstr;

struct Case {
    std::string_view Formula;
    std::string_view Expected;
};

/// A = 7, B = 2 and T = "abc". Numbers are shown with two decimals, unless they are whole.
void ExpectResults(std::initializer_list<Case> cases) {
    for (const auto& [formula, expected] : cases) {
        TestEngine engine{{"A", "7"}, {"B", "2"}, {"T", R"("abc")"}, {"R", formula, 2}};
        EXPECT_EQ(ReplaceAll(engine.Read("R"), ",00", ""), FromUtf8(expected)) << formula;
    }
}

void ExpectFailures(Error index, std::initializer_list<Case> cases) {
    for (const auto& [formula, message] : cases) {
        TestEngine engine{{"A", "7"}, {"B", "2"}, {"T", R"("abc")"}};
        EXPECT_EQ(engine.Evaluate(Compiled(formula)).Index, index) << formula;
        EXPECT_THAT(engine.FormulaBase().TraceErrors(), HasSubstr("\n" + std::string(message) + "\n")) << formula;
    }
}

TEST(FormulaLanguage, CalculatesWithPrecedenceAndSigns) {
    ExpectResults({{"5-3", "2"},
                   {".5+5.", "5,50"},
                   {"A-B-1", "4"},
                   {"A - -B", "9"},
                   {"+A*-(B+1)", "-21"},
                   {"-ABS(A)", "-7"},
                   {"1+A*B-6/4", "13,50"},
                   {"100/B/5", "10"},
                   {"7/0.001", "7000"},
                   {"-7 DIV 2", "-3"},
                   {"-7 MOD 3", "-1"},
                   {"7.5 MOD 2", "1,50"},
                   {"1+20 DIV 3 MOD 4*2", "5"},
                   {"2/3", "0,67"},
                   {R"(T+"-"+T)", "abc-abc"}});
}

TEST(FormulaLanguage, ComparesNumbersWithAToleranceAndTextsByByte) {
    const std::string_view operators[] = {"=", "<>", "<", "<=", ">", ">="};
    const std::string_view less = "011100";
    const std::string_view equal = "100101";
    const std::string_view greater = "010011";
    const std::string_view cases[][3] = {{"1", "1.0004", equal},        {"1.0004", "1", equal},
                                         {"1", "1.0006", less},         {"1.0006", "1", greater},
                                         {R"("ab")", R"("ab")", equal}, {R"("ab")", R"("abc")", less},
                                         {R"("a")", R"("B")", greater}, {"\"\xE6\"", R"("z")", greater}};
    TestEngine engine;
    for (const auto& [left, right, expected] : cases) {
        std::string results;
        for (const std::string_view comparison : operators) {
            results += engine.Result(std::string(left).append(comparison).append(right));
        }
        EXPECT_EQ(results, expected) << left << " and " << right;
    }
}

TEST(FormulaLanguage, AnAmountThatOverflowedHasNoOrderWithItself) {
    // D is 10^5760, which no real holds; D - D is then not a number.
    TestEngine engine{{"A", "1000000000000000000"},
                      {"B", "A * A * A * A * A * A * A * A"},
                      {"C", "B * B * B * B * B * B * B * B"},
                      {"D", "C * C * C * C * C"}};
    const std::string_view operators[] = {"=", "<>", "<", "<=", ">", ">="};
    std::string itself;
    std::string beside;
    for (const std::string_view comparison : operators) {
        itself += engine.Result(std::string("D").append(comparison).append("D"));
        beside += engine.Result(std::string("D").append(comparison).append("A"));
    }
    EXPECT_EQ(itself, "000000");
    EXPECT_EQ(beside, "010011");
}

TEST(FormulaLanguage, LogicGivesOneOrZeroAndSkipsWhatItDoesNotNeed) {
    ExpectResults({{"A AND B", "1"},
                   {"A AND 0", "0"},
                   {"0 OR B", "1"},
                   {"0 OR 0", "0"},
                   {"NOT A = B", "1"},
                   {"NOT A AND 0", "0"},
                   {"1 AND NOT 0", "1"},
                   {"1 OR 0 AND 0", "1"},
                   {"A < B OR B < A AND T = T", "1"},
                   {"10 - (0 AND 1/0 + MAX(A, B) AND 1/0) - (A OR 1/0)", "9"},
                   {"1/0 AND 0", "error 10"}});
    TestEngine engine;
    EXPECT_EQ(engine.Result("0 AND X"), "0");
    EXPECT_EQ(engine.Result("1 OR X"), "1");
    EXPECT_EQ(engine.Result("1 AND X"), "error 9");
    EXPECT_EQ(engine.Evaluate("NOT 0 AND 7 DIV 2 MOD 2 OR 0").Value, "1") << "operators may also be spelled out";
}

TEST(FormulaLanguage, NumberAndTextFunctions) {
    ExpectResults({{"ABS(-1.5)", "1,50"},
                   {"MAX(A, B) * 10 + MAX(B, A)", "77"},
                   {"MIN(A, B) * 10 + MIN(B, A)", "22"},
                   {"ROUND(2.5)", "3"},
                   {"ROUND(-2.5)", "-3"},
                   {"TRUNC(-1.5)", "-2"},
                   {"INT(-1.5)", "-1"},
                   {"FRAC(-1.25)", "-0,25"},
                   {R"(LEN(T) + LEN(""))", "3"},
                   {"CAP(\"\xE6"
                    "ble\")",
                    "Æ"},
                   {R"(CAP(""))", ""},
                   {R"(STRVALG(A, T, "no") + STRVALG(0, T, "no"))", "abcno"},
                   {"NUMVALG(A, 10, 20) + NUMVALG(0, 1, 2)", "12"},
                   {"NUMVALG(1, 1, 1/0)", "error 10"}});
}

TEST(FormulaLanguage, AProductThatIsWholeInDecimalsIsWhole) {
    // Each product lies a hair below or above the whole number.
    ExpectResults({{"INT(0.53 * 100)", "53"},
                   {"INT(0.001 * 1000)", "1"},
                   {"INT(1.05 * 100)", "105"},
                   {"INT(-0.53 * 100)", "-53"},
                   {"TRUNC(0.53 * 100)", "53"},
                   {"TRUNC(-0.53 * 100)", "-53"},
                   {"0.53 * 100 DIV 1", "53"},
                   {"FRAC(1.05 * 100)", "0"},
                   {"FRAC(0.53 * 100)", "0"},
                   {"0.53 * 100 MOD 2", "1"},
                   {"-0.53 * 100 MOD 2", "-1"},
                   {"1.05 * 100 MOD 1", "0"},
                   {"FRAC(10.25 * 10)", "0,50"},
                   {"10.25 * 10 MOD 1", "0,50"},
                   {"INT(0.53 * 100 MOD 2)", "1"},
                   {"INT(12.53 * 100 MOD 100)", "53"},
                   {"INT(-12.53 * 100 MOD 100)", "-53"},
                   {"(12.53 * 100 MOD 100) DIV 1", "53"}});

    TestEngine engine{{"X", "", 2},
                      {"XInt", "INT(X * 100)"},
                      {"XTrunc", "TRUNC(-X * 100)"},
                      {"XDiv", "X * 100 DIV 1"},
                      {"XFrac", "FRAC(X * 100)", 2},
                      {"XMod", "X * 100 MOD 1", 2},
                      {"XRest", "INT(X * 100 MOD 7)"},
                      {"P", "", 3},
                      {"PInt", "INT(P * 1000)"},
                      {"PTrunc", "TRUNC(-P * 1000)"},
                      {"PDiv", "P * 1000 DIV 1"},
                      {"PFrac", "FRAC(P * 1000)", 2},
                      {"PMod", "P * 1000 MOD 1", 2},
                      {"PRest", "INT(P * 1000 MOD 7)"}};
    // Every amount from 0,00 to 1999,99 and from 0,000 to 199,999.
    for (int units = 0; units < 200'000; ++units) {
        const std::string whole = std::to_string(units);
        const std::string negated = units == 0 ? whole : "-" + whole;
        const std::string expected = whole + " " + negated + " " + whole + " 0,00 0,00 " + std::to_string(units % 7);
        engine.Enter("X", whole + "e-2");
        engine.Enter("P", whole + "e-3");
        const std::string x = engine.Read("XInt") + " " + engine.Read("XTrunc") + " " + engine.Read("XDiv") + " " +
                              engine.Read("XFrac") + " " + engine.Read("XMod") + " " + engine.Read("XRest");
        const std::string p = engine.Read("PInt") + " " + engine.Read("PTrunc") + " " + engine.Read("PDiv") + " " +
                              engine.Read("PFrac") + " " + engine.Read("PMod") + " " + engine.Read("PRest");
        ASSERT_EQ(x, expected) << whole << " hundredths";
        ASSERT_EQ(p, expected) << whole << " thousandths";
    }
}

TEST(FormulaLanguage, DateFunctions) {
    const Clock::Fixed clock({TDateValue::Parse("29.02.2024")});
    ExpectResults({{"DATE()", "29.02.2024"},
                   {"DATE(738945.9)", "29.02.2024"},
                   {"DATE(99999999999999)", ""},
                   {"DATE(5, 3, 2024) + DATE(2024, 3, 5)", "05.03.202405.03.2024"},
                   {"DATE(5, 3, 24)", "05.03.0024"},
                   {"DATENUM()", "738945"},
                   {R"(DATENUM("1.1.1970") + DATENUM("nonsense"))", "719163"},
                   {R"(DAY("5.3.2024"))", "5"},
                   {R"(MONTH("5.3.2024"))", "3"},
                   {R"(YEAR("5.3.2024"))", "2024"},
                   {R"(DDMMYY("5.3.2004"))", "050304"},
                   {R"(DAYS("01.03.2024", "01.01.2024"))", "-60"},
                   {R"(YEARS("29.02.2020", "28.02.2021"))", "1"},
                   {R"(YEARS("29.02.2020", "28.02.2024"))", "3"},
                   {R"(YEARS("15.03.2020", "14.03.2021"))", "0"},
                   {R"(YEARS("01.01.2024", "31.12.2020"))", "-3"},
                   {R"(YEARS("", "31.12.2024"))", "2024"},
                   {R"(YEARS("31.12.2024", ""))", "-2024"},
                   {R"(MONTHS("31.01.2024", "29.02.2024"))", "1"},
                   {R"(MONTHS("15.03.2024", "14.01.2024"))", "-2"},
                   {R"(MONTHS("15.11.2022", "14.02.2024"))", "14"},
                   {R"(DAYS360("01.01.2024", "31.01.2024"))", "30"},
                   {R"(DAYS360("01.01.2024", "31.12.2024"))", "360"},
                   {R"(DAYS360("01.12.2024", "30.12.2024"))", "30"},
                   {R"(DAYS360("01.01.2024", "30.12.2024"))", "359"},
                   {R"(DAYS360("31.01.2024", "14.03.2024"))", "45"},
                   {R"(FROMDATE("1.6.2024", "1.1.2024", "1.6.2024"))", "1.6.2024"},
                   {R"(FROMDATE("2.6.2024", "1.1.2024", "1.6.2024"))", "1.1.2024"},
                   {R"(FROMDATE("1.6.2023", "1.1.2024", "1.6.2024"))", "1.1.2024"},
                   {R"(TODATE("1.2.2024", "1.6.2024", "1.1.2024", "31.12.2024"))", "1.6.2024"},
                   {R"(TODATE("1.7.2024", "1.6.2024", "1.1.2024", "31.12.2024"))", "31.12.2024"},
                   {R"(TODATE("1.2.2023", "1.6.2023", "1.1.2024", "31.12.2024"))", "31.12.2024"},
                   {R"(TODATE("1.2.2024", "1.6.2025", "1.1.2024", "31.12.2024"))", "31.12.2024"},
                   {R"(BLANKDATE("", "b") + BLANKDATE("a", "b"))", "ba"},
                   {R"(INCDATE("1.3.2024", -0.5))", "29.02.2024"},
                   {R"(MAXDATE("2.1.2024", "1.1.2024") + MAXDATE("1.1.2024", "2.1.2024"))", "02.01.20242.1.2024"},
                   {R"(MINDATE("1.1.2024", "2.1.2024") + MINDATE("2.1.2024", "1.1.2024"))", "01.01.20241.1.2024"}});
}

TEST(FormulaLanguage, ListAndDescriptionFunctions) {
    ExpectResults({{R"(LISTVALSTR("Rates", "101", 1, 2.9, "none"))", "Aarhus"},
                   {R"(LISTVALSTR("Rates", "102", 1, 2, "none"))", "none"},
                   {R"(LISTVALNUM("Rates", "Aarhus", 2, 3, -1))", "24,95"},
                   {R"((LISTVALNUM("Rates", "101", 1, 3, 0) - 24.95) * 1000000000000000000)", "0"},
                   {R"(LISTVALNUM("Rates", "101", 1, 2, -1))", "-1"},
                   {R"(LISTVALNUM("Rates", "101", 1, 0, -1))", "-1"},
                   {R"(LISTVALNUM("Other", "101", 1, 3, -1))", "error 3"},
                   {R"(XMLVALSTR("a", "b", "c"))", "abc"},
                   {R"(XMLVALNUM(" -12", ",", "5"))", "-12,50"},
                   {R"(XMLVALNUM("12", ".", "500"))", "error 4"},
                   {R"(XMLVALNUM("", "", ""))", "error 4"}});
}

TEST(FormulaLanguage, CountryAmountsMayBeCollectedFromTheEngineThatAsks) {
    struct Countries : CountryValues {
        bool IsCountry() const override { return Active; }
        std::optional<DecimalReal> GetCountryNumber(std::string_view name) override {
            const ReadResult<long double> amount = Base->GetNumber(SymbolCode(name));
            return amount ? std::optional(AsRead(amount.Value)) : std::nullopt;
        }
        EFormulaBase* Base = nullptr;
        bool Active = false;
    } countries;
    TestEngine engine{{"A", "3"},
                      {"B", "A*2"},
                      {"Bad", "A/0"},
                      {"C", R"(LANDVAL("B", 0) + LANDVAL("Bad", 0) + 100)"},
                      {"D", R"(Bad + LANDVAL("Bad", 0))"}};
    countries.Base = &engine.FormulaBase();

    EXPECT_EQ(engine.Read("C"), "error 3");
    engine.FormulaBase().SetCountryValues(&countries);
    EXPECT_EQ(engine.Read("C"), "error 3");
    countries.Active = true;
    EXPECT_EQ(engine.Read("C"), "106");
    EXPECT_EQ(engine.FormulaBase().TraceErrors(), "");
    EXPECT_EQ(engine.Read("D"), "error 10") << "a failure that the source passed over still counts for the formula";
}

TEST(FormulaLanguage, LongTextsAreCut) {
    const std::string hundred = '"' + std::string(100, 'x') + '"';
    const std::string joined = hundred + "+" + hundred;
    TestEngine engine{{"Constant", hundred}, {"Joined", joined}};
    EXPECT_EQ(engine.Result("LEN(Constant)"), "78");
    EXPECT_EQ(engine.Result("LEN(" + joined + ")"), "79");
    EXPECT_EQ(engine.Result("LEN(Joined)"), "78");
}

TEST(FormulaLanguage, CodeBytesThatLookLikeSyntaxBelongToTheName) {
    TestEngine engine;
    const Symbol awkward = ReadSymbol("\xFF\"( ");
    engine.Define(awkward, "20", 0);
    EXPECT_EQ(engine.Evaluate("1+" + SymbolBytes(awkward)).Value, "21");
    EXPECT_EQ(engine.Evaluate("1+" + SymbolBytes(awkward).substr(0, 3)).Index, Error::BadExpression);
}

TEST(FormulaLanguage, NestsAsDeepAsAFormulaIsLong) {
    TestEngine engine;
    EXPECT_EQ(engine.Result(std::string(2046, '(') + "1+2" + std::string(2046, ')')), "3");
    EXPECT_EQ(engine.Result(std::string(100000, '(')), "error 5");
    std::string sum = "1";
    while (sum.size() < 4095) sum += "+1";
    EXPECT_EQ(engine.Result(sum), "2048");
}

TEST(FormulaLanguage, SyntaxErrorsSayWhatIsWrong) {
    ExpectFailures(Error::BadExpression, {{R"("abc)", "Uafsluttet tekstkonstant"},
                                          {"\"a\tb\"", "Ulovligt tegn"},
                                          {"\"a\x7F\" + B", "Ulovligt tegn"},
                                          {"\"a\x01"
                                           "b",
                                           "Uafsluttet tekstkonstant"},
                                          {R"(-"abc")", "Fejlplaceret fortegn"},
                                          {"DATE + 1", "Udeladt '(' efter funktionsnavn"},
                                          {"(A + B", "Uafsluttet parentes"},
                                          {"MAX(A B)", "Uafsluttet parentes"},
                                          {"DATE(A, B)", "Forkert antal funktionsparametre"},
                                          {"A + ?", "Ulovligt tegn"},
                                          {"A + .", "Ulovligt tegn"},
                                          {"MAX(A, )", "Ulovligt tegn"},
                                          {"A +", "Uafsluttet regneudtryk"},
                                          {"A ? B", "Fejlplaceret operator/operand"},
                                          {"A - - B", "Fejlplaceret operator/operand"},
                                          {"1.2.3", "Fejlplaceret operator/operand"},
                                          {"A < B < A", "Fejlplaceret operator/operand"},
                                          {"1 AND A < B < A", "Fejlplaceret operator/operand"},
                                          {"NOT A < B < A", "Fejlplaceret operator/operand"},
                                          {"NOT NOT A", "Fejlplaceret operator/operand"},
                                          {"A = NOT B", "Fejlplaceret operator/operand"}});
}

TEST(FormulaLanguage, TypeErrorsSayWhatIsWrong) {
    ExpectFailures(Error::WrongType, {{R"("a" + 1)", "Fejlplaceret tekstkonstant"},
                                      {R"(1 + "a")", "Fejlplaceret talkonstant"},
                                      {"T * 2", "Forkert type variabel"},
                                      {"A = T", "Forkert type variabel"},
                                      {"T AND 1", "Forkert type variabel"},
                                      {"NOT T", "Forkert type variabel"},
                                      {"INCDATE(A, 1)", "Forkert type variabel"},
                                      {"-CAP(T)", "Forkert type funktion"},
                                      {"LEN(A - B)", "Forkert type udtryk/operator"}});
}

TEST(FormulaLanguage, RefusesToDivideByAlmostZero) {
    ExpectFailures(
        Error::Arithmetic,
        {{"7 / 0.0004", "Division med nul"}, {"7 DIV -0.0004", "Division med nul"}, {"7 MOD 0.5", "Division med nul"}});
}

}  // namespace
}  // namespace tavolin
