#include <random>

#include "config/variables/var_info.h"
#include "core/text.h"
#include "document_test.h"
#include "support/decimal_amounts.h"

namespace tavolin {
namespace {

using Values = DocumentTest;

TEST_F(Values, AreFormattedOnRequestAndEmptyOutsideThePeriod) {
    Set("Loen", "1000,5");
    EXPECT_EQ(Get("Skat"), "370,19");
    EXPECT_EQ(fDocument->GetVarValue("Loen", {.Negate = true, .Width = 10, .Decimals = 5}).Value, " -1000,500");
    EXPECT_EQ(fDocument->GetVarValue("Loen", {.Width = 90}).Index, Error::InvalidValue);
    EXPECT_EQ(fDocument->GetVarValue("Ukendt").Index, Error::UndefinedVariable);

    const DateRange lastYear = Days("01.01.2022", "31.12.2022");
    EXPECT_EQ(fDocument->GetVarValue("Loen", {}, lastYear).Value, "");
    EXPECT_EQ(fDocument->GetVarValue("Sats", {}, lastYear).Value, "0,37");
}

TEST_F(Values, OnlyAWriteThatStoresAndIsNotSilentChangesTheDocument) {
    EXPECT_EQ(fDocument->SetVarValue("Loen", "5", {.Silent = true}), Error::None);
    EXPECT_EQ(fDocument->SetVarValue("Loen", "abc"), Error::BadExpression);
    EXPECT_EQ(fDocument->SetVarValue("Sagsnr", "17"), Error::IllegalCall);
    EXPECT_EQ(
        fDocument->SetVarValue("Loen", "6", {.Range = Days("01.01.2022", "31.12.2022"), .Procedure = "EjerSkift"}),
        Error::None);
    EXPECT_EQ(Get("Loen") + " " + Get("EjerSkiftRuns"), "5,00 1");
    EXPECT_FALSE(fDocument->IsModified());

    Set("SagsNr", "17");
    EXPECT_TRUE(fDocument->IsModified());
}

TEST_F(Values, AOneOffAmountIsAddedToItsTotalEveryTimeWithItsDecimals) {
    Set("Loen", "100,50");
    Set("EG.Loen", "250,25");
    Set("EG.Loen", "250,25");
    Set("eg.loen", "7");
    EXPECT_EQ(Get("Loen"), "601,00");
    EXPECT_EQ(fDocument->SetVarAmount("EG.Loen", "0,5"), Error::None);
    EXPECT_EQ(Get("EG.Loen") + " " + Get("Loen"), "7,50 601,50");
    EXPECT_EQ(fDocument->SetVarAmount("Ukendt", "x"), Error::InvalidValue);
    EXPECT_EQ(fDocument->SetVarAmount("Ukendt", "1"), Error::UndefinedVariable);
}

TEST_F(Values, AOneOffsTotalTakesWhatTheOneOffHolds) {
    const VarKey key = fDocument->GetVarAttributes("EG.Loen")->Key;
    const std::tuple<std::string_view, const char*> cases[] = {{"0,265", "0,27 10,27"}, {"0,2649", "0,26 10,26"}};
    for (const auto& [amount, stored] : cases) {
        Renew();
        Set("Loen", "10");
        Set("EG.Loen", amount);
        EXPECT_EQ(Get("EG.Loen") + " " + Get("Loen"), stored) << amount;

        Renew();
        Set("Loen", "10");
        ASSERT_EQ(fDocument->SetVarValueByKey(key, amount), Error::None);
        EXPECT_EQ(Get("EG.Loen") + " " + Get("Loen"), stored) << amount << " by key";
    }
}

TEST_F(Values, ARangeThatIsPartlyInsideStoresItsShare) {
    const WriteOptions half{.Range = Days("31.12.2023", "01.01.2024")};
    const std::tuple<const char*, const char*, Error, const char*> cases[] = {
        {"Renter", "100,50", Error::None, "50,250"},
        {"Renter", "+3.5", Error::None, "1,750"},
        {"Renter", "1.234,50", Error::BadExpression, "1,750"},
        {"Renter", "abc", Error::BadExpression, "1,750"},
        {"Renter", "1e3", Error::None, "500,000"},
        {"Renter", "123abc", Error::BadExpression, "500,000"},
        {"Renter", "+-5", Error::BadExpression, "500,000"},
        {"Sats", "0,5", Error::None, "0,50"},
        {"Navn", "10 Hansen", Error::None, "10 Hansen"},
        {"Uden.Noegle", "1", Error::UndefinedVariable, ""},
    };
    for (const auto& [name, value, result, stored] : cases) {
        EXPECT_EQ(fDocument->SetVarValue(name, value, half), result) << name << value;
        EXPECT_EQ(Get(name), stored) << name << value;
    }
}

TEST_F(Values, AOneOffKeyReachesItsTotalProratedOnce) {
    const VarKey oneOff = fDocument->GetVarAttributes("EG.Loen")->Key;
    const WriteOptions half{.Range = Days("31.12.2023", "01.01.2024")};
    EXPECT_EQ(fDocument->SetVarValueByKey(oneOff, "1000", half), Error::None);
    EXPECT_EQ(fDocument->SetVarAmountByKey(oneOff, "10", half), Error::None);
    EXPECT_EQ(fDocument->GetVarValueByKey(oneOff).Value + " " + Get("Loen"), "505,00 505,00");

    EXPECT_EQ(fDocument->SetVarValueByKey(oneOff, "abc", half), Error::BadExpression);
    EXPECT_EQ(fDocument->SetVarValueByKey(oneOff, "1", {.Range = Days("01.01.2024", "02.01.2024")}),
              Error::UndefinedVariable);
    EXPECT_EQ(fDocument->GetVarValueByKey(kNoVarKey).Index, Error::UndefinedVariable);
    EXPECT_EQ(Get("EG.Loen"), "505,00");
}

TEST_F(Values, AShareOrASumIsRoundedOnceAtTheVariablesDecimals) {
    // Rounded to three decimals first, 0,2649 would become 0,265 and then 0,27.
    const WriteOptions half{.Range = Days("31.12.2023", "01.01.2024")};
    const std::tuple<const char*, const char*, WriteOptions, bool, const char*> cases[] = {
        {"Loen", "0,2649", {}, true, "7,26 7,26"},      {"Loen", "0,5298", half, true, "7,26 7,26"},
        {"Loen", "0,5298", half, false, "0,26 0,26"},   {"EG.Loen", "0,5298", half, false, "0,26 7,26"},
        {"EG.Loen", "0,5298", half, true, "0,26 7,26"},
    };
    for (const auto& [name, amount, options, added, stored] : cases) {
        Renew();
        Set("Loen", "7");
        const Error error =
            added ? fDocument->SetVarAmount(name, amount, options) : fDocument->SetVarValue(name, amount, options);
        EXPECT_EQ(error, Error::None) << name << " " << amount << " " << added;
        EXPECT_EQ(Get(name) + " " + Get("Loen"), stored) << name << " " << amount << " " << added;
    }
}

TEST_F(Values, AnAmountAddedIsTheDecimalNumberThatTheTwoAddUpTo) {
    std::mt19937_64 random(3);
    // Two decimals, and a third in what is added, which comes close to taking it all away.
    for (const auto& [held, added] : NearlyCancellingSteps(random, 20)) {
        if (HasFailure()) break;
        Set("Loen", DecimalText(held, 2));
        ASSERT_EQ(fDocument->SetVarAmount("Loen", DecimalText(added, 3)), Error::None);
        EXPECT_EQ(Get("Loen"), DecimalText(RoundUnits(held * 10 + added, 1), 2))
            << DecimalText(held, 2) << " + " << DecimalText(added, 3);
    }
}

/// A one-off whose total has no table record, so that the total takes all of what is written.
class UnsharedTotal : public DocumentTest {
protected:
    UnsharedTotal()
        : DocumentTest(
              ReplaceAll(SmallYear(), "number Kroner\n",
                         "number Kroner\nnumber Fri:2\nnumber EG.Fri:2\nkey EG.Fri art=30 blt=Engangs principal\n")) {}
};

TEST_F(UnsharedTotal, ReadsTheWrittenNumberAsTheOneOffDoes) {
    const WriteOptions half{.Range = Days("31.12.2023", "01.01.2024")};
    const std::tuple<const char*, Error, const char*> cases[] = {
        {"1e3", Error::None, "500,00 1000,00"},
        {"2O", Error::None, "10,00 1020,00"},
        {"5abc", Error::BadExpression, "10,00 1020,00"},
    };
    for (const auto& [written, result, stored] : cases) {
        EXPECT_EQ(fDocument->SetVarValue("EG.Fri", written, half), result) << written;
        EXPECT_EQ(Get("EG.Fri") + " " + Get("Fri"), stored) << written;
    }
}

TEST_F(Values, AMunicipalityPassesThroughItsFieldOnlyUnderItsExactName) {
    Set("ÆF.Kommune"_dk, "Odense");
    Set("hp.kommune", "Vejle");
    EXPECT_EQ(Get("S10Ind.ÆF.KomNavn"_dk), "Odense");
    EXPECT_EQ(Get("S10Ind.HP.KomNavn"), "");

    View().Windows.clear();
    EXPECT_EQ(fDocument->SetVarValue("HP.Kommune", "Ribe"), Error::UndefinedVariable);
    EXPECT_EQ(Get("HP.Kommune"), "Vejle");
}

}  // namespace
}  // namespace tavolin
