#include "document/screen_forms.h"
#include "document/text_import.h"
#include "document_test.h"
#include "script/objects/menu.h"

namespace tavolin {
namespace {

constexpr std::string_view kProcedures = R"(
number Gift = 0
number Bidrag:2
number Andel:4
number Forsoeg = 0
key Gift art=30 onevalue
key Bidrag art=31

item Forhoej "Forhøj" { inc Loen 365; set Navn = "Forhøjet" }
item Nulstil "Nulstil" { reset Skat }
menu Handlinger "Handlinger" { Forhoej Nulstil }
button Fortryd cancel
box ForStor { buttons Fortryd }

form Detaljer "Detaljer" {
    "Gift" field Gift 20 2 input
    "Skat" field Skat 20 12 display when Gift (1: input)
    "Løn"  field Loen 20 12 input exit boxes (ForStor) {
               inc Forsoeg
               if Loen > 9000; return 1; endif
               set Bidrag = Loen / 10
               set Andel = 0.1234
           }
}
)";

class WindowsScript : public DocumentTest {
protected:
    enum Field { kGift, kSkat, kLoen };
    enum Item { kRaise = 1, kReset };

    WindowsScript() : DocumentTest(SmallYear().append(kProcedures)) { Renew(kHalves); }

    EField& FieldOf(Field field) {
        return *OpenFormByName(*fDocument, "Detaljer").Window->Definition().Fields()[field];
    }

    bool Type(Field field, std::string_view text) {
        if (!FieldOf(field).CheckInput(text).Accepted) return false;
        EXPECT_EQ(fDocument->AcceptTypedValue(FieldOf(field).Id()), Error::None);
        fDocument->UpdateAllForms();
        return true;
    }
    void Choose(Item item) {
        fDocument->Script().ExecuteMenuItem(*fDocument->Script().Objects().Menus.Find(SymbolCode("Handlinger")), item);
    }
    void Import(std::string_view text) {
        ImportTxtFile(*fDocument, WriteTestFile(fHost.StartFolder() / "a.txt", text));
    }
};

TEST_F(WindowsScript, WhatAnExitProcedureSetsIsShownAndSaved) {
    ASSERT_TRUE(Type(kLoen, "3650"));
    SaveUnder(fFile);
    Reopen(fFile);
    EXPECT_EQ(InPeriods("Bidrag"), "181,00|184,00");
    EXPECT_EQ(Get("Forsoeg"), "1");
    EXPECT_EQ(fDocument->Periods()[1]->GetExactValue(SymbolCode("Andel")).Value, "0.1234");
    EXPECT_FALSE(fDocument->IsModified());
}

TEST_F(WindowsScript, ARefusedEntryNeverReachesThePeriodsAndAnAcceptedOneOutlastsItsBox) {
    ASSERT_EQ(fDocument->Periods()[1]->SetVarValue("Loen", "500"), Error::None);
    fDocument->UpdateAllForms();
    View().InDialogBox = [&] { fDocument->UpdateAllForms(); };
    EXPECT_FALSE(Type(kLoen, "10000"));
    EXPECT_EQ(InPeriods("Loen") + " " + InPeriods("Forsoeg"), "|500,00 1|1");

    View().DialogAnswer = ButtonSignal::Ok;
    EXPECT_TRUE(Type(kLoen, "10000"));
    EXPECT_EQ(Get("Loen"), "10000,00");
}

TEST_F(WindowsScript, AMenuProcedureWorksOnImportedValuesAndLeavesOtherSharesAlone) {
    ASSERT_EQ(fDocument->Periods()[0]->SetVarValue("Renter", "7"), Error::None);
    Import("Loen=365");
    Choose(kRaise);
    EXPECT_EQ(InPeriods("Loen") + " " + InPeriods("Renter"), "362,00|368,00 7,000|");
    EXPECT_EQ(InPeriods("Navn"), "Forhøjet|Forhøjet"_dk);
    EXPECT_EQ(InPeriods("SlutDato"), "30.06.2023|31.12.2023");
}

TEST_F(WindowsScript, AValueTypedOverAFormulaGoesWhenItsFieldClosesOrIsReset) {
    ASSERT_TRUE(Type(kLoen, "1000") && Type(kGift, "1") && Type(kSkat, "5"));
    EXPECT_EQ(Get("Skat"), "5,00");
    Choose(kReset);
    EXPECT_EQ(Get("Skat"), "370,00");

    ASSERT_TRUE(Type(kSkat, "5") && Type(kGift, "0"));
    EXPECT_EQ(Get("Skat"), "370,00");
}

TEST_F(WindowsScript, FieldsOpenAfterAnImportWithOrWithoutPeriods) {
    for (const std::vector<std::string>& periodEnds : {kHalves, {}}) {
        Renew(periodEnds);
        ASSERT_EQ(FieldOf(kSkat).GetSelectState(), SelectState::DisplayOnly);
        Import("Gift=1");
        EXPECT_EQ(FieldOf(kSkat).GetSelectState(), SelectState::Input);
    }
}

}  // namespace
}  // namespace tavolin
