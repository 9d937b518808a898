#include <gmock/gmock.h>

#include "support/errors.h"
#include "support/script_document.h"

namespace tavolin {
namespace {

constexpr std::string_view kBoxes = R"(
    text Date.Box = "Dato"; text Limit.Box = "Graense"; text Format.Box = "Format"
    button Ok ok; button Fortryd cancel
    box Dato { buttons Ok }; box Graense { buttons Ok Fortryd }; box Format { buttons Ok }
    box Advarsel { buttons Ok Fortryd }
)";

/// A form whose only field is written as `field`.
struct OneField {
    explicit OneField(std::string_view field, std::string_view boxes = kBoxes)
        : Document(ScriptDocument::FromSource(std::string(boxes) + R"(
              number Tal; number Fin:4 = 1.2345; text Tekst; text Valg; number Grund = 10
              formula Regnet = Grund * 2; formula Sum = Regnet + Tal + Fin * 10000
              texts Byer { "101;København" "751;Århus" }; texts Andre { "Udlandet" }
              texts Oer { "Ærøskøbing;5970" "Ærø;5960" }; texts Numre { "10" "1" "2" }
              form F { "" field )" + std::string(field) +
                                              "\n}")) {}

    std::unique_ptr<ScriptDocument> Document;
    std::unique_ptr<EForm> Form = Document->NewForm(SymbolCode("F"));
    EField& Field = *Form->Fields().at(0);
};

TEST(Field, ChecksAndCompletesInput) {
    const struct {
        std::string_view Field, Input;
        std::optional<std::string> Stored;
        std::string_view Requests = "";
    } cases[] = {
        {"Tal 1 9", "  17 ", "17"},
        {"Tal 1 9", "1x", {}, "box Format"},
        {"Tekst 1 9 format \"D\"", "1.2.2024", "01.02.2024"},
        {"Tekst 1 9 format \"D\"", " ", ""},
        {"Tekst 1 9 format \"D\"", "30.2.2024", {}, "box Dato"},
        {"Tekst 1 9 choices Byer", "7", "751"},
        {"Tekst 1 9 choices Byer format \"I\"", "k", "København"_dk},
        {"Tekst 1 9 choices Byer", "fri", "fri"},
        {"Tekst 1 9 choices Oer", "ærø"_dk, "Ærø"_dk},
        {"Tekst 1 9 choices Oer", "ærøs"_dk, "Ærøskøbing"_dk},
        {"Tekst 1 9 choices Numre legal choices", "1", "1"},
        {"Tekst 1 9 legal Numre", "1", "1"},
        {"Tekst 1 9 choices Byer legal choices", "fri", {}, "box Graense"},
        {"Tekst 1 9 legal Byer choices Byer format \"I\"", "101", {}, "box Graense"},
        {"Tekst 1 9 choices Byer legal Andre", "u", "Udlandet"},
        {"Tekst 1 9 choices Ukendt legal Ukendt", "fri", "fri"},
        {"Tekst 1 9 legal (\"Ja\", \"Nej\")", "n", "Nej"},
        {"Tal 1 9 legal (1, 10..20)", "015", "15"},
        {"Tal 1 9 legal (1, 10..20)", "21", {}, "box Graense"},
    };
    for (const auto& [field, input, stored, requests] : cases) {
        SCOPED_TRACE(std::string(field) + " <- " + std::string(input));
        OneField one(field);
        one.Document->Answer = ButtonSignal::Cancel;
        const InputResult result = one.Field.CheckInput(input);
        EXPECT_EQ(result.Accepted, stored.has_value());
        EXPECT_EQ(result.StoreError, requests == "box Format" ? Error::BadExpression : Error::None);
        EXPECT_EQ(one.Document->GetText(one.Field.Id()), stored.value_or(""));
        EXPECT_EQ(one.Document->TakeRequests(), requests);
    }
}

TEST(Field, OnlyTheLimitBoxLetsAnIllegalValueThrough) {
    OneField asked("Tal 1 9 legal (1..5)");
    EXPECT_TRUE(asked.Field.CheckInput("7").Accepted);
    EXPECT_EQ(asked.Document->Get("Tal"), "7");

    OneField silent("Tal 1 9 legal (1..5)", "");
    EXPECT_FALSE(silent.Field.CheckInput("7").Accepted);
    EXPECT_EQ(silent.Document->TakeRequests(), "");
}

TEST(Field, TheExitProcedureAcceptsRejectsOrAsks) {
    OneField one("Tal 1 9 exit boxes (Dato Advarsel) { if Tal; case 2; return 2; case 3; return 3; endif }");
    EXPECT_TRUE(one.Field.CheckInput("1").Accepted);
    EXPECT_FALSE(one.Field.CheckInput("3").Accepted);
    EXPECT_EQ(one.Document->TakeRequests(), "");
    EXPECT_TRUE(one.Field.CheckInput("2").Accepted);
    one.Document->Answer = ButtonSignal::Cancel;
    EXPECT_FALSE(one.Field.CheckInput("2").Accepted);
    EXPECT_EQ(one.Document->TakeRequests(), "box Advarsel, box Advarsel");

    EXPECT_FALSE(OneField("Tal 1 9 exit Ukendt").Field.CheckInput("1").Accepted);
}

TEST(Field, ARejectedEntryLeavesNoTrace) {
    for (const std::string variable : {"Tal", "Fin", "Regnet"}) {
        OneField one(variable + " 1 9 exit { if Sum; return 1; endif }");
        EXPECT_FALSE(one.Field.CheckInput("99").Accepted);
        EXPECT_EQ(one.Document->Get("Tal"), "") << variable;
        EXPECT_EQ(one.Document->Get("Sum"), "12365") << variable;
        one.Document->Put("Grund", "11");
        EXPECT_EQ(one.Document->Get("Sum"), "12367") << variable;
    }
}

TEST(Field, ShowsNumbersByItsFormat) {
    const struct {
        std::string_view Format, Value, Shown;
    } cases[] = {
        {"*", "0", ""},          {"*", "0,0", ""},          {"*", "0,00", ""},       {"*", "0,000", ""},
        {"*", "0,001", "0,001"}, {"*", "10,000", "10,000"}, {"N", "0,000", "0,000"}, {"-", "12", "-12"},
        {"-", "-5", "+5"},       {"-", "0,05", "-0,05"},    {"-", "", ""},           {"-", "0,0", "0,0"},
        {"T-", "1", "1"},        {"*-", "0,000", ""},
    };
    for (const auto& [format, value, shown] : cases) {
        OneField one("Tal 1 9 format \"" + std::string(format) + "\"");
        EXPECT_EQ(one.Field.SetText(value), shown) << format << ' ' << value;
        EXPECT_EQ(one.Field.Text(), value);
    }
}

TEST(Field, KnowsWhenItMustBeShownAgain) {
    OneField one("Regnet 1 9 format \"2\" display when Tal (1: input)");
    one.Field.SetText("20,00");
    EXPECT_TRUE(one.Field.NeedsUpdate());
    one.Field.GetSelectState();
    EXPECT_FALSE(one.Field.NeedsUpdate());
    one.Document->Put("Grund", "3");
    EXPECT_TRUE(one.Field.NeedsUpdate());
    one.Field.SetText("6,00");
    one.Document->Put("Tal", "1");
    EXPECT_TRUE(one.Field.NeedsUpdate());
}

TEST(Field, FollowsTheLastCaseThatMatches) {
    OneField one(R"(Regnet 1 9 display when Valg (true: link Alt, 1: link En:Tal, "Ja": input, 2: input, 2: link To))");
    const auto stateFor = [&](std::string_view value) {
        one.Document->Put("Valg", value);
        const SelectState state = one.Field.GetSelectState();
        if (state != SelectState::Link) return std::string(state == SelectState::Input ? "input" : "display");
        return one.Document->GetName(one.Field.LinkForm()) + ":" + one.Document->GetName(one.Field.LinkField());
    };
    EXPECT_EQ(stateFor(""), "display");
    EXPECT_EQ(stateFor("0"), "display");
    EXPECT_EQ(stateFor("ja"), "Alt:");
    EXPECT_EQ(stateFor("1,7"), "En:Tal");
    EXPECT_EQ(stateFor("2"), "To:");
    EXPECT_EQ(stateFor("Ja"), "input");
}

TEST(Field, DropsAnOverrideWhenItStopsTakingInput) {
    OneField one("Regnet 1 9 input when Tal (1: display)");
    ASSERT_TRUE(one.Field.CheckInput("5").Accepted);
    one.Document->Put("Tal", "2");
    EXPECT_EQ(one.Document->Get("Regnet"), "5");
    one.Document->Put("Tal", "1");
    EXPECT_EQ(one.Document->Get("Regnet"), "20");
}

TEST(Field, TakesOneLegalClause) {
    for (const std::string_view field : {
             "Tekst 1 9 legal Andre legal Byer",
             "Tekst 1 9 legal (\"Ja\") legal Andre",
             "Tekst 1 9 choices Byer legal choices legal Andre",
             "Tekst 1 9 legal choices legal choices",
             "Tekst 1 9 legal Ukendt legal Andre",
         }) {
        const ETavoExcpt failure = Raised([&] { OneField one(field); });
        EXPECT_EQ(failure.Index(), Error::DoubleDefinition) << field;
        EXPECT_THAT(failure.what(), testing::HasSubstr("'legal' er allerede defineret")) << field;
    }
}

TEST(Field, NeedsAVariableToTakeItsKindFrom) {
    const ETavoExcpt failure = Raised([] { OneField one("Mangler 1 9"); });
    EXPECT_EQ(failure.Index(), Error::UndefinedVariable);
    EXPECT_THAT(failure.what(), testing::EndsWith("Obj.name <Mangler>\nMangler "));
}

}  // namespace
}  // namespace tavolin
