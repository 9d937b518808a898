#include <gmock/gmock.h>

#include "core/encoding.h"
#include "script/script_bytes.h"
#include "support/errors.h"
#include "support/script_document.h"

namespace tavolin {
namespace {

class Placeholder : public testing::Test {
protected:
    void Enter(std::string_view text) { ASSERT_TRUE(fForm->Fields()[0]->CheckInput(text).Accepted); }
    std::string Resolve(std::string_view spelling) { return fDocument->Resolve(ScriptBytes(spelling)); }

    std::unique_ptr<ScriptDocument> fDocument = ScriptDocument::FromSource(R"(
        text Kommune; number Sats:1; formula Opslag:1 = LISTVALNUM("Byer", "751", 1, 3, 0)
        texts Byer { "101;Vejle;23,8;A.B" "751;Ribe;24,5" }; texts Ring
        form F { "" field Kommune 1 9 input exit { set Sats = 0 + @@Byer[@@Value,3,2] + 0 } ; "" field Kommune 1 9 })");
    std::unique_ptr<EForm> fForm = fDocument->NewForm(SymbolCode("F"));
};

TEST_F(Placeholder, TakesAFieldOfTheEntryThatTheEnteredTextSelects) {
    Enter("vej");
    EXPECT_EQ(fDocument->Get("Sats"), "23,8");

    ASSERT_TRUE(fForm->Fields()[1]->CheckInput("101").Accepted);
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"'@@' <Byer> '[@@Value,2]+@@' <Byer> '[@@Value, 3 ]'", "'\"Vejle\"+23.8'"},
        {"'1@@' <Byer> '[@@Value,]2@@' <Byer> '[@@Value,1,2]'", "'12'"},
        {"'\"' E6 '\"+\"@@' <Byer> '[@@Value,4]..X\"'", "'\"' E6 '\"+\"A.X\"'"},
        {"C1 '@@\"+' C1 '!!@@' C1 '\"!!+@@' <Byer> '[@@Value,1]'", "C1 '@@\"+' C1 '!!@@' C1 '\"!!+101'"},
    };
    for (const auto& [formula, expanded] : cases) EXPECT_EQ(Resolve(formula), ScriptBytes(expanded)) << formula;
}

TEST_F(Placeholder, KeepsToTheEnteredTextWhenTheFieldIsRedrawn) {
    Enter("Ribe");
    fForm->Fields()[0]->SetText("Vejle");
    EXPECT_EQ(Resolve("'@@' <Byer> '[@@Value,1,2]'"), "751");
}

TEST_F(Placeholder, TakesTheEntryFoundLastWhileNoFieldIsActive) {
    EXPECT_EQ(Resolve("'@@' <Byer> '[@@Value,2]'"), "");
    EXPECT_EQ(fDocument->Get("Opslag"), "24,5");
    EXPECT_EQ(Resolve("'@@' <Byer> '[@@Value,2]'"), "\"Ribe\"");
}

TEST_F(Placeholder, RefusesWhatCannotBeExpanded) {
    fDocument->FindTextList(SymbolCode("Ring"))->Texts().Add(ScriptBytes("'Ribe;1@@' <Ring> '[@@Value,2]'"));
    Enter("Ribe");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"'@@'", "@@"},
        {"'@@' <Byer> '@@Value,2]'", "@@Byer@@Value,2]"},
        {"'@@' <Byer> '[@@value,2]'", "@@Byer[@@value,2]"},
        {"'@@' <Byer> '[@@Value,2'", "@@Byer[@@Value,2"},
        {"'@@' <Byer> '[@@Value,2,2]..X'", "@@Byer[@@Value,2,2]..X"},
        {"'@@' <Ukendt> '[@@Value,2]'", "@@0xCB4F25AD[@@Value,2]"},
        {"'@@' <Ring> '[@@Value,2]'", "@@Ring[@@Value,2]"},
    };
    for (const auto& [formula, shown] : cases) {
        const ETavoExcpt failure = Raised([&] { return Resolve(formula); });
        EXPECT_EQ(failure.Index(), Error::UnresolvedPlaceholder) << formula;
        EXPECT_THAT(failure.Message(), testing::EndsWith("\n" + std::string(shown))) << formula;
    }
}

TEST(ListLookups, TakeTheEntryThatTheKeyNamesBeforeOneThatBeginsWithIt) {
    const auto document = ScriptDocument::FromSource(R"(
        text By; number Sats:1
        formula Opslag:1 = LISTVALNUM("Byer", "ærø", 1, 2, 0); formula Navn = LISTVALSTR("Numre", "1", 1, 2, "")
        texts Byer { "Ærøskøbing;22,5" "Ærø;24,1" }; texts Numre { "10;ti" "1;en" }
        form F { "" field By 1 12 input choices Byer exit { set Sats = 0 + @@Byer[@@Value,2] + 0 } })");
    EXPECT_EQ(document->Get("Opslag") + " " + document->Get("Navn"), "24,1 en");

    const std::unique_ptr<EForm> form = document->NewForm(SymbolCode("F"));
    ASSERT_TRUE(form->Fields()[0]->CheckInput("Ærø"_dk).Accepted);
    EXPECT_EQ(document->Get("By") + " " + document->Get("Sats"), "Ærø 24,1"_dk);
    EXPECT_EQ(document->Resolve(ScriptBytes("'@@' <Byer> '[@@Value,2]'")), "24.1");
}

}  // namespace
}  // namespace tavolin
