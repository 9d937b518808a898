#include "core/text.h"
#include "document/screen_forms.h"
#include "document_test.h"

namespace tavolin {
namespace {

using LifeCycle = DocumentTest;

TEST_F(LifeCycle, ANewDocumentHasItsYearPeriodMainFormAndMenus) {
    EXPECT_THAT(fMessages.Texts(), IsEmpty());
    EXPECT_EQ(Get("AarsTal") + Get("Facil") + Get("SagsNr"), "20232DummySagsNr");
    EXPECT_THAT(fDocument->GetPeriodTexts(), ElementsAre("01.01.2023", "31.12.2023"));
    EXPECT_EQ(fDocument->DocumentName(), "(Uden navn)");
    EXPECT_FALSE(fDocument->IsModified());
    EXPECT_EQ(View().MainForm()->Request.Form, SymbolCode("Hoved"));
    EXPECT_EQ(View().Menus.size(), 1u);
    EXPECT_TRUE(View().HasStatusForm);
    EXPECT_EQ(fDocument->CreatePeriode("30.06.2023"), Error::IllegalCall);
}

TEST(Start, FailsWithTheReasonAndLeavesTheStoredOptionsAlone) {
    const std::tuple<std::string, int, Error> cases[] = {
        {SmallYear(), -1, Error::IllegalCall},
        {SmallYear(), 2019, Error::YearNotInstalled},
        {ReplaceAll(SmallYear(), "procedure DocInit2", "procedure Anden"), 2023, Error::Unspecified},
        {ReplaceAll(SmallYear(), "text SagsNr", ""), 2023, Error::UndefinedVariable},
    };
    for (const auto& [yearText, year, expected] : cases) {
        TestHost host(yearText);
        host.StoredSettings.WriteBool(Settings::kOptionsKey, "CascadeForms", false);
        EXPECT_EQ(TTavoDoc(host).InitDoc("1", year), expected);
        EXPECT_EQ(host.StoredSettings.Get(Settings::kOptionsKey, "CascadeForms"), MemorySettings::Value(0));
    }
    TestHost host(ReplaceAll(SmallYear(), "form BundLinie", "form Anden"));
    EXPECT_EQ(Raised([&] { return TTavoDoc(host).InitDoc("1", 2023); }).Index(), Error::FormNotDefined);
}

TEST_F(LifeCycle, AWrongVersionWarnsOnceAlsoWithPeriods) {
    fHost.Installation.Set({"Program", "ScriptVersion"}, "24.1.7");
    Renew(kHalves);
    ASSERT_EQ(fMessages.Boxes.size(), 1u);
    EXPECT_EQ(fMessages.Boxes[0].Caption, "Versionsfejl");
}

TEST_F(LifeCycle, OptionsReachTheNextDocumentAndNoPeriodOverwritesThem) {
    Renew(kHalves);
    fDocument->Options().CascadeForms = false;
    fDocument->Options().Print.LeftMargin = 12.5;
    EXPECT_EQ(fDocument->Periods()[1]->GetPrintOptions().LeftMargin, 12.5);
    Renew();
    EXPECT_FALSE(fDocument->Options().CascadeForms);
    EXPECT_EQ(fDocument->GetPrintOptions().LeftMargin, 12.5);
}

TEST_F(LifeCycle, AFormIsMadeOnceForEachRangeAndHiddenWhileTheDocumentIs) {
    Renew(kHalves);
    fDocument->Show(false);
    const OpenedForm first = OpenFormByName(*fDocument, "PrimoOplys");
    ASSERT_TRUE(first.Created);
    EXPECT_FALSE(View().Windows.back().Visible);

    fDocument->Show(true);
    const OpenedForm again = OpenScreenForm(*fDocument, {.Form = SymbolCode("PrimoOplys"), .Field = 7});
    EXPECT_EQ(again.Window, first.Window);
    EXPECT_FALSE(again.Created);
    EXPECT_TRUE(View().Windows.back().Visible);
    EXPECT_EQ(View().Windows.back().Request.Field, 7u);

    EXPECT_TRUE(OpenFormByName(*fDocument, "PrimoOplys", Days("01.02.2023", "28.02.2023")).Created);
    EXPECT_FALSE(OpenFormByName(*fDocument, "PrimoOplys", Days("01.01.2023", "30.06.2023")).Created);
    EXPECT_EQ(Raised([&] { return OpenFormByName(*fDocument, "Ukendt"); }).Message(), "Vis formen Ukendt");
}

TEST_F(LifeCycle, APrintRequestNeedsTheActiveFieldToBeValid) {
    const auto choosePrint = [&] { fDocument->Script().ExecuteMenuItem(*View().Menus[0], 3); };
    View().FieldsAreValid = false;
    choosePrint();
    EXPECT_THAT(fHost.PrintedItems, IsEmpty());
    View().FieldsAreValid = true;
    choosePrint();
    EXPECT_THAT(fHost.PrintedItems, ElementsAre(SymbolCode("GrundOplys")));
}

class DialogBoxes : public DocumentTest {
protected:
    DialogBoxes()
        : DocumentTest(SmallYear() + R"(
              text Svar
              button Nej no { set Svar = "nej" }
              button Ja yes { set Svar = "ja" }
              button Fint ok { set Svar = "ok" }
              box Spoergsmaal { "Sikker?" buttons Nej Ja Fint })") {}

    std::string Ask() {
        Set("Svar", "intet");
        fDocument->Script().ShowDialogBox(SymbolCode("Spoergsmaal"));
        return Get("Svar");
    }
};

TEST_F(DialogBoxes, AreAnsweredUnseenUnlessTheDocumentIsShownAndBeepOnlyWhenSeen) {
    fDocument->Show(false);
    EXPECT_EQ(Ask(), "nej");
    fDocument->Show(true);
    fDocument->SetDialogsSuppressed(true);
    EXPECT_EQ(Ask(), "ok");
    EXPECT_THAT(View().ShownBoxes, IsEmpty());
    EXPECT_EQ(fMessages.Beeps, 0);

    fDocument->SetDialogsSuppressed(false);
    EXPECT_EQ(Ask(), "intet");
    EXPECT_EQ(std::exchange(fMessages.Beeps, 0), 2) << "One as it shows, one as it is closed unanswered";
    View().DialogAnswer = ButtonSignal::Yes;
    EXPECT_EQ(Ask(), "ja");
    EXPECT_EQ(fMessages.Beeps, 1);
}

}  // namespace
}  // namespace tavolin
