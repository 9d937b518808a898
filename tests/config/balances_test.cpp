#include <gmock/gmock.h>

#include "config/variables/var_list.h"
#include "mkyear/compile_year.h"
#include "support/test_installation.h"
#include "year_script.h"

namespace tavolin {
namespace {

constexpr std::string_view kYear = R"(script Tavolin
    number Bank.Primo:2; number Bank.Ultimo:2 = 1234.56
    number Gaeld.Primo:2 = 7; number Gaeld.Ultimo:2
    number Lager.Primo:2 = 100; formula Lager.Ultimo:2 = Lager.Primo + Bank.Ultimo
    text Revisor.Primo; text Revisor.Ultimo = "Hansen, Aps"
    number Ene.Ultimo = 5
    number Anden.Primo = 1; number Anden.Ultimo = 2
    key Bank.Primo art=3 blt=Primo;     key Bank.Ultimo art=3 blt=Ultimo yearbalance rangebalance principal
    key Gaeld.Primo art=4 blt=Primo;    key Gaeld.Ultimo art=4 blt=Ultimo yearbalance principal
    key Lager.Primo art=5 blt=Primo;    key Lager.Ultimo art=5 blt=Ultimo yearbalance principal
    key Revisor.Primo art=6 blt=Primo;  key Revisor.Ultimo art=6 blt=Ultimo yearbalance rangebalance principal
    key Ene.Ultimo art=7 blt=Ultimo yearbalance principal
    key Anden.Primo art=9 blt=Primo
    key Anden.Ultimo art=9 blt=Ultimo yearbalance
    key Anden.Ultimo art=8 onevalue)";

/// A calculation in which one variable can be made to fail.
class Calculation : public BalanceDocument {
public:
    explicit Calculation(TTavoXMLScriptFile& year) : Script(year), Variables(year.CreateVarList(Script.Document)) {}

    std::string operator[](std::string_view name) { return Script.Document.GetText(SymbolCode(name)); }
    void Set(std::string_view name, std::string_view text) {
        EXPECT_EQ(Script.Document.PutValue(SymbolCode(name), text), Error::None);
    }

    Error ReadValue(const VarInfo& record, std::string& text) override {
        if (record.Name == Failing) return Error::Arithmetic;
        text = Script.Document.GetText(record.Code);
        return Error::None;
    }
    Error WriteValue(const VarInfo& record, std::string_view text) override {
        if (record.Name == Failing) return Error::BadExpression;
        Written.emplace_back(text);
        return Script.Document.PutValue(record.Code, text);
    }
    const VarInfo* FindVarByKey(const VarKey& key) const override { return Variables->FindByKey(key); }

    YearScript Script;
    std::unique_ptr<TVarList> Variables;
    std::string_view Failing;
    std::vector<std::string> Written;
};

class Balances : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(fYear.Init(), Error::None); }

    TestInstallation fInstallation{kYear};
    TTavoXMLScriptFile fYear{2023, fInstallation.Parameters()};
};

TEST_F(Balances, EachDocumentLinksItsOwnRecordsFromATableReadOnce) {
    const Calculation first(fYear);
    std::filesystem::remove(fInstallation.Folder() / "Data/Vartabel.bin");
    const Calculation second(fYear);
    for (const Calculation* calculation : {&first, &second}) {
        const VarInfo* record = calculation->Variables->FindByName("Bank.Ultimo");
        const VariableNode* variable =
            calculation->Script.Document.FormulaBase().FindVariable(SymbolCode("Bank.Ultimo"));
        EXPECT_EQ(calculation->Variables->Link(*record), variable);
        EXPECT_EQ(calculation->Variables->RecordOf(variable->Code), record);
    }
    EXPECT_EQ(first.Variables->FindByName("Bank.Ultimo"), second.Variables->FindByName("Bank.Ultimo"));
    const VarInfo& last = *first.Variables->FindByName("Anden.Ultimo");
    EXPECT_TRUE(first.Variables->RecordOf(last.Code)->OneValue) << "the last record in the file";
}

TEST_F(Balances, ATableThatIsMissingOrDoesNotFitTheScriptIsReported) {
    YearScript script(fYear);
    const auto failure = [&] { return Raised([&] { return fYear.CreateVarList(script.Document); }); };
    fInstallation.Remove({"Program"}, "VartableFil");
    EXPECT_EQ(failure().Index(), Error::TagNotFound);
    fInstallation.Set({"Program", "VartableFil"}, "Anden.bin");
    EXPECT_EQ(failure().Index(), Error::FileNotFound);
    EXPECT_EQ(failure().Message(), (fInstallation.Folder() / "Data/Anden.bin").string());

    fInstallation.WriteFile("Data/Anden.bin", CompileYear("script Tavolin; key Bank.Primo; key Ukendt").VariableTable);
    EXPECT_EQ(failure().Index(), Error::UndefinedVariable);
}

TEST_F(Balances, AYearChangeOpensWithWhatTheOldYearClosedWith) {
    Calculation calculation(fYear);
    calculation.Variables->CaptureUltimoValues(calculation);

    const std::pair<const char*, const char*> expected[] = {
        {"Bank.Primo", "1234,56"},
        {"Bank.Ultimo", "0,00"},
        {"Gaeld.Primo", "0,00"},
        {"Lager.Primo", "1334,56"},
        {"Lager.Ultimo", "1334,56"},
        {"Revisor.Primo", "Hansen, Aps"},
        {"Revisor.Ultimo", "Hansen, Aps"},
        {"Ene.Ultimo", "5"},
        {"Anden.Primo", "1"},
        {"Anden.Ultimo", "2"},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(calculation[name], value) << name;
}

TEST_F(Balances, ABalanceThatCannotBeMovedStaysWhereItIs) {
    for (const char* failing : {"Bank.Ultimo", "Bank.Primo"}) {
        Calculation calculation(fYear);
        calculation.Set("Bank.Primo", "9");
        calculation.Failing = failing;
        calculation.Variables->CaptureUltimoValues(calculation);
        EXPECT_EQ(calculation["Bank.Primo"], "9,00") << failing;
        EXPECT_EQ(calculation["Bank.Ultimo"], "1234,56") << failing;
        EXPECT_EQ(calculation["Lager.Primo"], "1334,56") << failing;
    }
}

TEST_F(Balances, RangeBalancesGoToTheNextPeriodUntilOneFails) {
    Calculation source(fYear), target(fYear);
    source.Set("Bank.Ultimo", "-10,25");
    source.Failing = "Bank.Ultimo";
    EXPECT_EQ(source.Variables->ForEach(source, target), Error::Arithmetic);
    std::swap(source.Failing, target.Failing);
    EXPECT_EQ(source.Variables->ForEach(source, target), Error::BadExpression);
    target.Failing = {};
    EXPECT_EQ(source.Variables->ForEach(source, target), Error::None);

    EXPECT_THAT(target.Written, testing::ElementsAre("-10.25", "Hansen, Aps"));
    EXPECT_EQ(target["Bank.Ultimo"], "-10,25");
}

}  // namespace
}  // namespace tavolin
