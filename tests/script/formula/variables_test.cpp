#include <algorithm>
#include <numeric>
#include <random>
#include <tuple>

#include <gmock/gmock.h>

#include "script/formula/test_engine.h"
#include "script/formula/variable_operations.h"

namespace tavolin {
namespace {

using testing::StartsWith;

const Symbol kA = SymbolCode("A");
const Symbol kB = SymbolCode("B");

TEST(Variables, AnEntryOverridesItsFormulaUntilReset) {
    TestEngine engine{{"C", "B+1"}, {"B", "A*2"}, {"A", "10"}};
    EXPECT_EQ(engine.Read("C"), "21");
    engine.Enter("B", "5");
    EXPECT_EQ(engine.Read("C"), "6");
    engine.Enter("A", "50");
    EXPECT_EQ(engine.Read("C"), "6");
    engine.ResetVariable(kB);
    engine.ResetVariable(kA);
    engine.ResetVariable(SymbolCode("Unknown"));
    EXPECT_EQ(engine.Read("C"), "101");
}

TEST(Variables, EachFormulaIsRoundedBeforeItIsUsed) {
    TestEngine engine{{"A", "1.005", 1}, {"B", "A/3", 2}, {"C", "B*3", 3}};
    EXPECT_EQ(engine.Read("C"), "0,990");
}

TEST(Variables, ARoundedValueIsTheDecimalNumberThatItShows) {
    // The whole-number functions tell a value from the real just below it.
    const std::tuple<std::string_view, std::uint8_t, std::string_view, std::string_view> cases[] = {
        {"7", 3, "INT(C)", "7"},   {"1", 3, "INT(C)", "1"},   {"0.05", 2, "INT(C * 100)", "5"},
        {"-7", 3, "INT(C)", "-7"}, {"7", 3, "TRUNC(C)", "7"}, {"7", 3, "FRAC(C)", "0"},
        {"1", 3, "C MOD 1", "0"},  {"7", 3, "C DIV 1", "7"},  {"1", 4, "INT(C)", "1"}};
    for (const auto& [value, decimals, formula, expected] : cases) {
        std::string typed(value);
        std::ranges::replace(typed, '.', ',');
        TestEngine entered{{"C", "", decimals}, {"R", formula}};
        entered.Enter("C", typed);
        EXPECT_EQ(entered.Read("R"), expected) << typed << " typed, " << formula;

        TestEngine constant{{"C", value, decimals}, {"R", formula}};
        EXPECT_EQ(constant.Read("R"), expected) << value << " as a constant, " << formula;

        TestEngine calculated{{"K", value, 4}, {"C", "K / 2 * 2", decimals}, {"R", formula}};
        EXPECT_EQ(calculated.Read("R"), expected) << value << " calculated, " << formula;
    }
}

TEST(Variables, AHalfIsDecidedAsTheDecimalTextReads) {
    // Each of these reals lies a hair below the half that it stands for.
    const std::tuple<std::string_view, std::uint8_t, std::string_view> cases[] = {
        {"0.265", 2, "0,27"}, {"1234.565", 2, "1234,57"}, {"10.235", 2, "10,24"},
        {"0.525", 2, "0,53"}, {"0.0315", 3, "0,032"},     {"-0.265", 2, "-0,27"}};
    for (const auto& [value, decimals, expected] : cases) {
        std::string typed(value);
        std::ranges::replace(typed, '.', ',');
        TestEngine entered{{"A", "", decimals}};
        entered.Enter("A", typed);
        EXPECT_EQ(entered.Read("A"), expected) << typed << " typed";

        TestEngine constant{{"A", value, decimals}};
        EXPECT_EQ(constant.Read("A"), expected) << value << " as a constant";

        TestEngine calculated{{"K", value, 4}, {"A", "K", decimals}};
        EXPECT_EQ(calculated.Read("A"), expected) << value << " calculated";
    }

    TestEngine engine{{"Oere", "0.265", 3}, {"R", "ROUND(Oere * 100)"}, {"A", "", 2}};
    EXPECT_EQ(engine.Read("R"), "27");
    const std::tuple<std::string_view, int, std::string_view> shown[] = {
        {"0,50", 0, "1"},   {"2,50", 0, "3"},   {"1234,50", 0, "1235"}, {"1,50", 0, "2"},
        {"-0,50", 0, "-1"}, {"0,25", 1, "0,3"}, {"-0,25", 1, "-0,3"},   {"0,04", 1, "0,0"}};
    for (const auto& [typed, decimals, expected] : shown) {
        engine.Enter("A", typed);
        EXPECT_EQ(engine.Read("A", {.Decimals = decimals}), expected) << typed << " with " << decimals;
    }
}

TEST(Variables, OnlyAChangedValueCausesRecalculation) {
    TestEngine engine{{"A", "1"}, {"T", R"("x")"}, {"B", "A*2"}, {"C", R"(B + XMLVALNUM(T, T, T))"}};
    int evaluations = 0;
    engine.ScriptFileValue = [&] { return std::to_string(100 * ++evaluations); };
    EXPECT_EQ(evaluations, 0);
    EXPECT_EQ(engine.Read("C"), "102");
    engine.Enter("A", "1");
    engine.Enter("T", " x ");
    EXPECT_EQ(engine.Assign("T", R"("x")"), Error::None);
    engine.Enter("B", "2");
    engine.Enter("A", "7");
    EXPECT_EQ(engine.Read("C"), "102") << "the equal entry into B still overrides its formula";
    engine.Enter("T", "y");
    EXPECT_EQ(engine.Read("C"), "202");
}

TEST(Variables, ReadsTypedValues) {
    TestEngine engine{{"A", "", 2}, {"T", R"("")"}};
    const std::pair<const char*, const char*> accepted[] = {
        {"  12 34", "12,00"}, {"lO", "10,00"}, {"", "0,00"},       {"+1,005001", "1,01"},
        {"-o.5", "-0,50"},    {",5", "0,50"},  {"1e3", "1000,00"}, {"12345678901234567,25", "12345678901234567,25"}};
    for (const auto& [input, shown] : accepted) {
        engine.Enter("A", input);
        EXPECT_EQ(engine.Read("A"), shown) << input;
    }
    engine.Enter("A", "7");
    for (const char* input : {"1.234,5", "12kr", "-", "+-1", "nan", "inf", "0x10", "1e4932", "1e9999"}) {
        EXPECT_EQ(engine.PutValue(kA, input), Error::BadExpression) << input;
    }
    EXPECT_EQ(engine.Read("A"), "7,00");

    engine.Enter("T", "  lO b  ");
    EXPECT_EQ(engine.Read("T"), "lO b");
    // A pasted or imported text is held as its file holds it.
    engine.Enter("T", "\tVej 1\r\nBy\t2\n");
    EXPECT_EQ(engine.Read("T"), "Vej 1  By 2");
    engine.Enter("T", std::string(100, 'x'));
    EXPECT_EQ(engine.Read("T"), std::string(78, 'x'));
}

TEST(Variables, FormatsValues) {
    TestEngine engine{{"A", "1234.5678", 4}, {"Tiny", "-0.001", 3}, {"Blank", ""}, {"T", R"("a.b")"}};
    EXPECT_EQ(engine.Read("A"), "1234,568");
    EXPECT_EQ(engine.Read("A", {.Negate = true, .Width = 10, .Decimals = 2}), "  -1234,57");
    EXPECT_EQ(engine.Read("A", {.Width = 2, .Decimals = 0}), "1235");
    EXPECT_EQ(engine.Read("A", {.Width = 80}), "error 4");
    EXPECT_EQ(engine.Read("Tiny", {.Width = 6, .Decimals = 2}), " 0,00");
    EXPECT_EQ(EFormulaBase::FormatNumber(-0.0L, 2, 6).Value, " 0,00");
    EXPECT_EQ(EFormulaBase::FormatNumber(0.0L, 0, 2, true).Value, "0");
    EXPECT_EQ(engine.Read("T", {.Width = 5}) + engine.Read("T", {.Width = 2}), "a.b  a.");
    EXPECT_EQ(engine.Read("Blank") + engine.Read("Blank", {.Width = 3}), "   ");
    engine.Enter("Blank", "0");
    EXPECT_EQ(engine.Read("Blank", {.Negate = true}), "0");
    EXPECT_EQ(EFormulaBase::FormatNumber(1.5L, -1, 7, true).Value, " -1,500");
    EXPECT_EQ(EFormulaBase::FormatNumber(1.5L, 0, 80).Index, Error::InvalidValue);
    EXPECT_EQ(engine.Result("0.4") + engine.Result("1/2"), "01") << "conditions have no decimals";
}

TEST(Variables, AssignsResultsWithTheVariablesDecimals) {
    TestEngine engine{{"A", "1", 2}, {"B", "A*2", 2}, {"T", R"("a")"}};
    EXPECT_EQ(engine.Read("B"), "2,00");
    EXPECT_EQ(engine.Assign("A", "B/3"), Error::None);
    EXPECT_EQ(engine.Read("B"), "1,34");
    engine.SetByFormula(SymbolCode("New"), "@@/10");
    EXPECT_EQ(engine.Read("New"), "4");

    EXPECT_EQ(engine.Assign("B", "1"), Error::FormulaNotAllowed);
    EXPECT_EQ(engine.Assign("A", "T"), Error::WrongType);
    EXPECT_EQ(engine.Assign("T", "1"), Error::WrongType);
    EXPECT_EQ(engine.Assign("T", ""), Error::WrongType);
    EXPECT_EQ(engine.Assign("A", "1/0"), Error::Arithmetic);
    EXPECT_EQ(engine.Read("A") + engine.Read("T"), "0,67a");

    EXPECT_EQ(engine.Assign("A", ""), Error::None);
    EXPECT_EQ(engine.Read("A") + engine.Read("B"), "0,00");
    engine.Enter("A", "1e3000");
    EXPECT_EQ(engine.Assign("A", "A*A"), Error::Arithmetic) << "an infinity could be saved, but never loaded";
}

TEST(Variables, IncrementKeepsTheFourthDecimal) {
    TestEngine engine{{"A", "1.0004", 4}, {"B", "A*10000"}, {"T", R"("1")"}};
    engine.Increment(kA, -3);
    EXPECT_EQ(engine.Read("B"), "-19996");
    EXPECT_EQ(engine.FormulaBase().Increment(kB, 1), Error::FormulaNotAllowed);
    EXPECT_EQ(engine.FormulaBase().Increment(SymbolCode("T"), 1), Error::WrongType);
}

TEST(Variables, RestoringAStateUndoesAnEntry) {
    TestEngine engine{{"A", "1.0004", 4}, {"Blank", ""}, {"B", "A*10000"}, {"C", "B+Blank"}};
    for (const char* name : {"A", "Blank", "B"}) {
        const VariableState before = engine.FormulaBase().GetState(SymbolCode(name));
        engine.Enter(name, "9");
        EXPECT_NE(engine.Read("C"), "10004") << name;
        engine.FormulaBase().RestoreState(before);
        EXPECT_EQ(engine.Read("C"), "10004") << name;
    }
    EXPECT_EQ(engine.Read("Blank"), "");
    engine.Enter("A", "2");
    EXPECT_EQ(engine.Read("C"), "20000");
}

TEST(Variables, ErrorsShowOnEveryReadAndLeaveNothingCached) {
    TestEngine engine{{"A", "1"}, {"B", "10/A"}, {"C", R"(B + XMLVALNUM("", "", "1"))"}, {"D", "C+1"}};
    EXPECT_EQ(engine.Read("D"), "12");
    engine.Enter("A", "0");
    EXPECT_EQ(engine.Read("D") + engine.Read("D") + engine.Read("C"), "error 10error 10error 10");

    engine.Enter("A", "5");
    engine.ScriptFileValue = []() -> std::string { throw ETavoExcpt(Error::TagNotFound); };
    EXPECT_EQ(Raised([&] { return engine.Read("D"); }).Index(), Error::TagNotFound);
    engine.ScriptFileValue = nullptr;
    EXPECT_EQ(engine.Read("D"), "4");
}

TEST(Variables, ACycleGoesOneRoundPerRead) {
    TestEngine engine{{"A", "B+1"}, {"B", "A+10"}, {"Twice", "A+A"}, {"Self", "Self+1"}};
    EXPECT_EQ(engine.Read("A"), "11");
    EXPECT_EQ(engine.Read("A"), "22");
    EXPECT_EQ(engine.Read("B"), "32");
    EXPECT_EQ(engine.Read("Twice"), "66");
    EXPECT_EQ(engine.Read("Twice"), "88");
    EXPECT_EQ(engine.Read("Self"), "1");
    EXPECT_EQ(engine.Read("Self"), "2");
}

TEST(Variables, AChangeReachesWhatWasCalculatedFromACycle) {
    TestEngine engine{{"X", "1"}, {"A", "B"}, {"B", "X + A*0"}, {"Copy", "A"}, {"Both", "Copy + A"}};
    EXPECT_EQ(engine.Read("Both"), "2");
    engine.Enter("X", "5");
    EXPECT_EQ(engine.Read("Copy"), "5");
}

TEST(Variables, OperandsAreEvaluatedFromTheRightButLogicFromTheLeft) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"A*10 + B", "21"}, {"NUMVALG(1, A*10, B) + B", "21"}, {"NUMVALG(1, A, B)", "2"}, {"A = 1 AND B = 2", "1"}};
    for (const auto& [formula, expected] : cases) {
        TestEngine engine{{"A", R"(XMLVALNUM("", "", ""))"}, {"B", R"(XMLVALNUM("", "", ""))"}};
        engine.ScriptFileValue = [calls = 0]() mutable { return std::to_string(++calls); };
        EXPECT_EQ(engine.Result(formula), expected) << formula;
    }
}

TEST(Variables, BuildSettlesTypesAcrossForwardReferencesAndCycles) {
    TestEngine engine{{"Same", "A = B"}, {"A", "B + C"}, {"B", "C"}, {"C", R"("x")"}, {"P", "Q"},
                      {"Q", "P"},        {"R", "Q*2"},   {"S", "U"}, {"U", "S"},      {"V", "LEN(U) + (S = U)"}};
    EXPECT_EQ(engine.Read("A") + engine.Read("Same") + engine.Read("V"), "xx01");
    EXPECT_EQ(engine.FormulaBase().GetType(SymbolCode("P")), VariableType::Number);
    EXPECT_EQ(engine.FormulaBase().GetType(SymbolCode("S")), VariableType::Text);

    EXPECT_EQ(TestEngine().Build({{"A", "B"}, {"B", "A"}}), Error::Unspecified);
    EXPECT_EQ(TestEngine().Build({{"A", "B*2"}, {"B", "C"}, {"C", R"("x")"}}), Error::WrongType);
    EXPECT_EQ(TestEngine().Build({{"A", R"(A = "x")"}}), Error::WrongType);
    EXPECT_EQ(TestEngine().Build({{"A", R"("x")", 2}}), Error::WrongType);
    EXPECT_EQ(TestEngine().Build({{"A", ""}, {"A", "1"}}), Error::AlreadyDefined);
}

TEST(Variables, BeforeBuildOnlyConstantsAreAssignedAndNothingIsRead) {
    TestEngine engine;
    engine.FormulaBase().BeginDeferred();
    EXPECT_EQ(engine.Assign("A", "-5"), Error::None);
    EXPECT_EQ(engine.Assign("B", "A+1"), Error::UndefinedTerm);
    EXPECT_EQ(engine.Read("A"), "error 1");
    EXPECT_EQ(engine.FormulaBase().Reset(kA), Error::Unspecified);
    EXPECT_EQ(engine.FormulaBase().Build(), Error::None);
    EXPECT_EQ(engine.Read("A"), "-5");
    EXPECT_EQ(engine.Read("B"), "error 7");
    EXPECT_EQ(engine.PutValue(kB, "1"), Error::UndefinedVariable);
    EXPECT_EQ(engine.PutValue(0x41414141, "1"), Error::InvalidName);
}

TEST(Variables, AFormulaDefinedAfterBuildWaitsForItsVariables) {
    TestEngine engine;
    engine.Define(kA, Compiled("B + X"), 0);
    engine.Define(kB, Compiled("X"), 0);
    EXPECT_EQ(engine.Read("A"), "error 9");
    EXPECT_TRUE(engine.FormulaBase().TraceErrors().ends_with("Udefineret variabel\nVariabel <X>\n"));
    EXPECT_EQ(engine.Assign("X", R"("x")"), Error::None);
    EXPECT_EQ(engine.Read("A"), "xx");

    EXPECT_EQ(engine.Result(R"(C = "c")"), "error 9");
    EXPECT_EQ(engine.Assign("C", "1"), Error::WrongType) << "the comparison made it a text";
}

TEST(Variables, EnginesThatStartFromTheSameDefinitionsKeepTheirOwnValuesAndAdditions) {
    TestEngine first{{"C", "B+1"}, {"B", "A*2"}, {"A", "10"}, {"T", R"("tekst")"}};
    const std::shared_ptr<const CompiledVariables> compiled = first.FormulaBase().ShareDefinitions();
    EXPECT_EQ(first.Read("C"), "21");
    first.Enter("B", "7");
    EXPECT_EQ(first.Result("C+A"), "18");

    TestEngine second;
    second.FormulaBase().StartFrom(*compiled);
    EXPECT_EQ(second.Read("C"), "21") << "neither the entry nor the cached results of the first";
    second.Define(SymbolCode("D"), Compiled("C*10"), 0);
    EXPECT_EQ(second.Assign("New", "A+1"), Error::None);
    second.Enter("A", "20");
    EXPECT_EQ(second.Read("D"), "410") << "a formula added later follows the shared ones";
    EXPECT_EQ(second.Read("New"), "11");
    EXPECT_EQ(second.Read("T"), "tekst");

    for (const std::string_view added : {"D", "New"}) {
        EXPECT_EQ(first.FormulaBase().FindVariable(SymbolCode(added)), nullptr) << added;
    }
    EXPECT_EQ(first.Read("C"), "8");
    first.Enter("A", "1");
    first.ResetVariable(kB);
    EXPECT_EQ(first.Read("C"), "3");
    first.Define(SymbolCode("D"), Compiled("C*2"), 0);
    EXPECT_EQ(first.Read("D"), "6");
    EXPECT_EQ(second.Read("D"), "410");

    TestEngine third;
    third.FormulaBase().StartFrom(*compiled);
    EXPECT_EQ(third.Read("C"), "21");
    EXPECT_EQ(third.FormulaBase().FindVariable(SymbolCode("D")), nullptr);
}

TEST(Variables, ALongChainWorksInAnyOrderOfDefinition) {
    constexpr Symbol kLength = 20000;
    const auto code = [](Symbol link) { return link << 8 | 0x80; };
    std::vector<Symbol> upward(kLength);
    std::iota(upward.begin(), upward.end(), 1);
    std::vector<Symbol> shuffled = upward;
    std::ranges::shuffle(shuffled, std::mt19937());

    for (const std::vector<Symbol>& order : {upward, {upward.rbegin(), upward.rend()}, shuffled}) {
        TestEngine engine;
        engine.FormulaBase().BeginDeferred();
        // No link reveals its own type, so that has to travel the whole chain too.
        for (const Symbol link : order) {
            engine.Define(code(link), link == 1 ? Compiled("1/A") : SymbolBytes(code(link - 1)), 2);
        }
        ASSERT_EQ(engine.Build({{"A", "4"}}), Error::None);
        EXPECT_EQ(engine.GetText(code(kLength)), "0,25");
        engine.Enter("A", "0");
        EXPECT_EQ(engine.GetFormattedValue(code(kLength), {}).Index, Error::Arithmetic);
        engine.Enter("A", "2");
        EXPECT_EQ(engine.GetText(code(kLength)), "0,50");
    }
}

TEST(FormulaErrors, NameTheVariablesConcerned) {
    TestEngine unbuilt;
    EXPECT_EQ(unbuilt.Build({{"A", "X*2"}}), Error::UndefinedTerm);
    EXPECT_EQ(unbuilt.FormulaBase().TraceErrors(),
              "FB::Build() : Intern Tavolin programfejl: Udefineret term i regneudtryk\n"
              "Variabel <A>\nUdefineret variabel\nVariabel <X>\n");
    EXPECT_EQ(unbuilt.FormulaBase().TraceErrors(), "");

    TestEngine engine{{"A", "B+1"}, {"B", "1/0"}};
    EXPECT_EQ(
        Raised([&] { return engine.GetText(kA); }).Message(),
        "Variabel <A>\nArgument <>\n\nFB::GetValue() : Intern Tavolin programfejl: Aritmetisk fejl i regneudtryk\n"
        "Variabel <A>\nDivision med nul\nVariabel <B>\n");

    const Symbol code = engine.FormulaBase().RememberName("ANameOfTwentyLetters");
    const ETavoExcpt failure = Raised([&] { engine.Define(code, "(1", 0); });
    EXPECT_EQ(failure.Index(), Error::BadExpression);
    EXPECT_EQ(failure.Message(),
              "Variabel <ANameOfTwentyLette>\nArgument <(1>\n\n"
              "FB::Define() : Intern Tavolin programfejl: Fejl i regneudtryk\n"
              "Variabel <ANameOfTwentyLette>\nUafsluttet parentes\n");
    EXPECT_FALSE(failure.Fatal());
    EXPECT_EQ(engine.FormulaBase().GetName(SymbolCode("Q")), "\xD1QQQ");
    EXPECT_EQ(engine.FormulaBase().ShownName(SymbolCode("Q")), "0x515151D1");
}

TEST(FormulaErrors, ACutTraceLeavesOutWholeLinesButNeverTheReasonOrTheVariableAtFault) {
    const std::string culprit = kOtherLongName;
    TestEngine engine{{kLongName, culprit + "+1"}, {culprit, "1/0"}};
    EXPECT_EQ(Raised([&] { return engine.GetText(SymbolCode(kLongName)); }).Message(),
              "Variabel <" + std::string(kLongName) +
                  ">\nArgument <>\n\n"
                  "FB::GetValue() : Intern Tavolin programfejl: Aritmetisk fejl i regneudtryk\n"
                  "Division med nul\nVariabel <" +
                  culprit + ">\n");
}

TEST(FormulaErrors, TheArgumentShowsTheNamesOfACompiledFormula) {
    const std::string longNames = std::string(kLongName) + "+" + kOtherLongName;
    const struct {
        std::string Name;
        std::string Formula;
        std::string Shown;
    } cases[] = {
        {"X", Compiled(R"(LANDVAL("HP.Udland", 0) + B * 2)"), R"(LANDVAL("HP.Udland", 0) + B * 2)"},
        {"X", Compiled(R"("Q" + Q)"), R"("Q" + 0x515151D1)"},
        {"X", Compiled(longNames), std::string(kLongName) + "+"},
        {"Q", Compiled("A+(1"), "A+(1"},
        {"X", Compiled(R"(EYX + "ÆF.U")"_dk), R"(0xF6D922EE + "ÆF.U")"_dk},
        {"Q", Compiled("1+A").substr(0, 4), "1+0x41C1"},
        {"X", Compiled("\"f\x07g\x1F\" + \"\x7F\"\t"), "\"f0x7g0x1F\" + \"0x7F\"0x9"},
    };
    for (const auto& each : cases) {
        TestEngine engine{{"X", ""}};
        const Symbol code = SymbolCode(each.Name);
        const std::string message(Raised([&] {
                                      each.Name == "X" ? engine.SetByFormula(code, each.Formula)
                                                       : engine.Define(code, each.Formula, 0);
                                  }).Message());
        EXPECT_THAT(message, StartsWith("Variabel <" + engine.FormulaBase().ShownName(code) + ">\nArgument <" +
                                        each.Shown + ">\n\nFB::"))
            << each.Shown;
    }
}

}  // namespace
}  // namespace tavolin
