#include <gmock/gmock.h>

#include "support/errors.h"
#include "support/script_document.h"

namespace tavolin {
namespace {

using testing::ElementsAre;

const Symbol kForm = SymbolCode("F");

TEST(Form, OnlyAPrintFormFollowsConditionsAndLosesDots) {
    const auto document = ScriptDocument::FromSource(R"(
        number Gift = 0
        form F margin 0 1 {
            "Navn..."
            nodots
            if Gift
            "Indkomst....."
            "....."
            endif
            "I alt"
        })");
    const auto screen = document->NewForm(kForm);
    EXPECT_THAT(screen->Lines(), ElementsAre("", "Navn...", "Indkomst.....", ".....", "I alt"));
    EXPECT_TRUE(screen->PrintItems().empty());

    const auto single = document->NewPrintForm(kForm);
    document->Put("Gift", "1");
    const auto married = document->NewPrintForm(kForm);
    EXPECT_THAT(single->Lines(), ElementsAre("", "Navn...", "Indkomst", "", "I alt"));
    EXPECT_EQ(single->PrintItems(), (std::vector<PrintLineItem>{{}, {}, {true, true}, {false, true}, {}}));
    EXPECT_EQ(married->PrintItems(), (std::vector<PrintLineItem>{{}, {}, {true, false}, {}, {}}));
}

TEST(Form, AnUnknownCodeIsNoFatalError) {
    const auto document = ScriptDocument::FromSource("number Tal");
    for (const Symbol code : {Symbol{0}, SymbolCode("Tal")}) {
        const ETavoExcpt failure = Raised([&] { return document->NewForm(code); });
        EXPECT_EQ(failure.Index(), Error::FormNotDefined);
        EXPECT_EQ(failure.ExtraText(), "EDocumentAPI::NewForm");
        EXPECT_FALSE(failure.Fatal());
    }
}

TEST(Form, MayBeDestroyedBeforeItsSubFormsAndAfterItsDocument) {
    auto document = ScriptDocument::FromSource(R"(
        number Tal; form F { "" field Tal 1 9 input when Tal (1: display) })");
    const auto outer = document->NewForm(kForm);
    auto middle = document->NewForm(kForm, outer.get());
    const auto inner = document->NewForm(kForm, middle.get());
    middle.reset();
    inner->Activate();
    EXPECT_EQ(document->Live()->SelectedForm, outer.get());
    EXPECT_TRUE(inner->Fields()[0]->CheckInput("1").Accepted);
    EXPECT_EQ(outer->Fields()[0]->GetSelectState(), SelectState::DisplayOnly);
    document.reset();
}

}  // namespace
}  // namespace tavolin
