#include <gmock/gmock.h>

#include "core/encoding.h"
#include "support/script_document.h"

namespace tavolin {
namespace {

using testing::ElementsAre;

class Navigation : public testing::Test {
protected:
    const EMenuItem& Item(std::string_view name) { return *fDocument->Objects().MenuItems.Find(SymbolCode(name)); }

    std::string Choose(std::string_view item) {
        fDocument->TakeRequests();
        Item(item).Execute();
        return fDocument->TakeRequests();
    }

    /// Does what the owner does when it is asked for a form.
    std::string Show(std::string_view form) {
        fForm = fDocument->NewForm(SymbolCode(form));
        fForm->Activate();
        return fDocument->TakeRequests();
    }

    std::unique_ptr<ScriptDocument> fDocument = ScriptDocument::FromSource(R"(
        number Valg = 0; number Kald = 0
        namelist Sider self when Valg (1: redirect Kort, 2: redirect Ukendt) { A B C }
        namelist Kort redirect Tom { A }; namelist Tom { }
        item Frem "Frem" next { inc Kald }; item Tilbage "Tilbage" previous; item Streg "-"
        item Første "1" open list Sider; item TilB "B" goto list Sider:B; item TilD "D" goto list Sider:D
        item Direkte "A" open A { inc Kald }; item Ingen "0" open list Tom; item Mangler "?" open list Ukendt
        item Skriv "Skriv" print A; item Alle "Alle" print list Sider
        item Tæl "Tæl" enabled when Valg (1: disabled) { inc Kald }
        procedure Luk { disable Direkte; disable Ukendt }
        menu Under "Under" { Skriv }; menu Vis "Vis" { Frem Streg Tilbage menu Under menu Under }
        menulist Linie { Under Ukendt Vis }
        form A menus Linie { "" }; form B menus Linie { "" }; form C menus Linie { "" }; form D menus Linie { "" }
        form Uden { "" }
        button Ja yes { inc Kald }; button Esc cancel open B; box Spørg { buttons Ja Esc })");
    std::unique_ptr<EForm> fForm;
};

TEST_F(Navigation, ActionsReachTheOwnerAsRequestsForOneFormOrList) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Første"_dk, "open A"}, {"TilB", "goto B"}, {"Skriv", "print A"}, {"Alle", "print list Sider"}, {"TilD", ""},
        {"Ingen", ""},           {"Mangler", ""},    {"Frem", ""},         {"Direkte", "open A"},
    };
    for (const auto& [item, requests] : cases) EXPECT_EQ(Choose(item), requests) << item;
    EXPECT_EQ(fDocument->HandedProcedure, Item("Direkte").Procedure());
    EXPECT_EQ(fDocument->Get("Kald"), "0");
}

TEST_F(Navigation, StepsGoRoundTheListThatOpenedTheForm) {
    const struct {
        std::string_view Form, Next, Previous;
    } cases[] = {
        {"A", "goto B", "goto C"}, {"B", "goto C", "goto A"}, {"C", "goto A", "goto B"}, {"D", "goto A", "goto C"}};
    Choose("TilB");
    for (const auto& [form, next, previous] : cases) {
        Show(form);
        EXPECT_EQ(Choose("Frem"), next) << form;
        EXPECT_EQ(Choose("Tilbage"), previous) << form;
    }
    fForm.reset();
    EXPECT_EQ(Choose("Frem"), "");
}

TEST_F(Navigation, AListStandsForAnotherOneStepOnly) {
    const auto members = [&] { return fDocument->GetNameListItems(SymbolCode("Sider")); };
    fDocument->Put("Valg", "1");
    EXPECT_THAT(*members(), ElementsAre(SymbolCode("A")));

    Choose("Første"_dk);
    Show("A");
    EXPECT_EQ(Choose("Frem"), "");
    EXPECT_EQ(fDocument->Get("Kald"), "1");

    fDocument->Put("Valg", "2");
    EXPECT_EQ(members(), nullptr);
    EXPECT_EQ(Choose("Frem"), "");
    fDocument->Put("Valg", "0");
    EXPECT_EQ(members()->size(), 3u);
}

TEST_F(Navigation, TheMenuLineChangesOnlyWithTheMenuList) {
    EXPECT_EQ(Show("Uden"), "");
    EXPECT_EQ(Show("A"), "menu Under, menu Vis, disable Frem, disable Tilbage");
    Choose("TilB");
    EXPECT_EQ(Show("B"), "enable Frem, enable Tilbage");
    EXPECT_EQ(Show("Uden"), "clear");
}

TEST_F(Navigation, TheFirstEightStepItemsAreFoundFromEachMenusEnd) {
    fDocument = ScriptDocument::FromSource(R"(
        item S1 "1" next; item S2 "2" previous; item S3 "3" next; item Ud "Ud" open A; item S4 "4" next
        item S5 "5" previous; item S6 "6" next; item S7 "7" next; item S8 "8" previous; item S9 "9" next
        menu Et "Et" { S1 S2 Ud S3 }; menu To "To" { S4 S5 S6 S7 S8 S9 }
        menulist Linie { Et To }; form A menus Linie { "" })");
    EXPECT_EQ(Show("A"),
              "menu Et, menu To, disable S5, disable S6, disable S7, disable S8, disable S9, disable S1, "
              "disable S2, disable S3");
}

TEST_F(Navigation, SelectsAndCommandsSwitchItems) {
    EXPECT_EQ(fDocument->TakeRequests(), "");
    Choose("Tæl"_dk);
    fDocument->Put("Valg", "1");
    fDocument->RunProcedure(SymbolCode("Luk"));
    EXPECT_EQ(fDocument->TakeRequests(), "disable Tæl, disable Direkte"_dk);
    EXPECT_EQ(Choose("Direkte"), "");
    Item("Direkte").RunProcedure();
    Choose("Tæl"_dk);
    EXPECT_EQ(fDocument->Get("Kald"), "1");
}

TEST_F(Navigation, MenusDescribeTheirEntries) {
    const auto& items = fDocument->Objects().Menus.Find(SymbolCode("Vis"))->Items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_TRUE(items[1]->IsSeparator());
    EXPECT_FALSE(items[1]->Enabled());
    EXPECT_EQ(items[3], items[4]);
    EXPECT_EQ(items[3]->Caption(), "Under");
    EXPECT_EQ(items[3]->Submenu()->Items().at(0)->GetPrintAction()->Target, SymbolCode("A"));
    EXPECT_FALSE(Item("TilB").GetPrintAction());
    EXPECT_TRUE(Item("Direkte").OpensForm());
    EXPECT_FALSE(Item("TilB").OpensForm());
}

TEST_F(Navigation, ABoxRunsTheChosenButton) {
    const auto answer = [&](ButtonSignal signal) {
        fDocument->Answer = signal;
        return fDocument->ShowDialogBox(SymbolCode("Spørg"_dk));
    };
    EXPECT_TRUE(answer(ButtonSignal::Yes));
    EXPECT_TRUE(answer(ButtonSignal::No));
    EXPECT_FALSE(answer(ButtonSignal::Cancel));
    EXPECT_FALSE(fDocument->ShowDialogBox(SymbolCode("Ukendt")));
    EXPECT_EQ(fDocument->Get("Kald"), "1");
    EXPECT_EQ(fDocument->TakeRequests(), "box Spørg, box Spørg, box Spørg, open B"_dk);
}

}  // namespace
}  // namespace tavolin
