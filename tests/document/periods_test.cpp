#include "config/variables/var_list.h"
#include "core/files/document_probe.h"
#include "core/number_text.h"
#include "document/file/opening.h"
#include "document/periods/doc_array.h"
#include "document/periods/main_document.h"
#include "document/text_import.h"
#include "document_test.h"
#include "script/objects/menu.h"

namespace tavolin {
namespace {

class Periods : public DocumentTest {
protected:
    Periods() { Renew(kHalves); }

    void SetIn(int period, std::string_view name, std::string_view value) {
        ASSERT_EQ(fDocument->Periods()[period]->SetVarValue(name, value), Error::None);
    }
    /// As a field of one of the main document's windows does.
    void Type(std::string_view name, std::string_view text, DateRange range = {}) {
        ASSERT_EQ(fDocument->Script().PutValue(SymbolCode(name), text), Error::None);
        ASSERT_EQ(fDocument->AcceptTypedValue(SymbolCode(name), range), Error::None);
    }
    std::string Shown(std::string_view name, DateRange range = {}) {
        return fDocument->CreateDocArray(range)->GetValue(name, 2).Text;
    }

    const DateRange fSpring = Days("01.03.2023", "31.05.2023");
    const DateRange fAutumn = Days("01.09.2023", "30.11.2023");
};

TEST_F(Periods, AreSplitOnlyInsideAPeriodOfAnUnchangedDocument) {
    EXPECT_EQ(fDocument->CreatePeriode("01.01.1999"), Error::None);
    EXPECT_EQ(fDocument->CreatePeriode("01.01.2023"), Error::IllegalCall);
    EXPECT_EQ(fDocument->CreatePeriode("31.12.2023"), Error::IllegalCall);
    EXPECT_EQ(fDocument->CreatePeriode("snart"), Error::InvalidParameter);
    EXPECT_THAT(fDocument->GetPeriodTexts(), ElementsAre("01.01.2023", "01.01.2023", "30.06.2023", "31.12.2023"));
    EXPECT_EQ(InPeriods("StartDato"), "01.01.2023|02.01.2023|01.07.2023");
    EXPECT_EQ(View().MainForm()->Request.Documents->Count(), 3) << "The first window is older than the periods";

    SetIn(2, "Loen", "1");
    EXPECT_EQ(fDocument->CreatePeriode("31.03.2023"), Error::IllegalCall);
}

/// Every variable of the main document's own script, as its windows read it.
std::vector<std::string> MainScriptValues(const TTavoDoc& document) {
    std::vector<std::string> values;
    for (const VariableState& state : document.Script().FormulaBase().GetStates()) {
        values.push_back(document.Script().GetName(state.Code) + (state.Entered ? " = " : " : ") +
                         document.Script().GetText(state.Code));
    }
    return values;
}

/// The most that the forms of any one period have been updated.
int MostUpdates(const TTavoDoc& document) {
    int most = 0;
    for (const TTavoDoc* period : document.Periods()) most = std::max(most, FakeViewOf(*period).Updates);
    return most;
}

TEST_F(Periods, ManyOpenWithTheValuesOfSplittingOneAtATimeAndUpdateTheFormsAsFewTimesAsTwo) {
    const std::vector<std::string> months = {"31.01.2023", "28.02.2023", "31.03.2023", "30.04.2023",
                                             "31.05.2023", "30.06.2023", "31.07.2023", "31.08.2023",
                                             "30.09.2023", "31.10.2023", "30.11.2023", "31.12.2023"};
    SaveUnder(fFile);
    Reopen(fFile);
    const int updatesOfTwo = MostUpdates(*fDocument);

    Renew(months);
    Set("Loen", "1200,01");
    Set("Renter", "100");
    SetIn(0, "Kasse.Primo", "5");
    SetIn(11, "Kasse.Ultimo", "9");
    SetIn(3, "Navn", "Hansen");
    SetIn(7, "Kroner", "13");
    SaveUnder(fFile);
    Reopen(fFile);
    ASSERT_EQ(fDocument->Periods().size(), months.size());
    EXPECT_EQ(MostUpdates(*fDocument), updatesOfTwo);
    EXPECT_EQ(Get("Loen") + " " + Get("Renter") + " " + Get("Kroner") + " " + Get("Navn"), "1200,01 100,000 13 Hansen");
    const std::vector<std::string> opened = MainScriptValues(*fDocument);
    EXPECT_THAT(opened, testing::IsSupersetOf({"Loen = 1200,01", "Renter = 100,000", "Kasse.Primo = 5,00",
                                               "Kasse.Ultimo = 9,00", "Navn = Hansen", "Skat : 444,00"}));

    // Followed after each split, as a single split is.
    fDocument.reset();
    TTavoMainDoc reference(Host());
    ASSERT_EQ(reference.InitDoc("", 2023), Error::None);
    for (const std::string& month : std::span(months).first(months.size() - 1)) {
        ASSERT_EQ(reference.CreatePeriode(month), Error::None);
    }
    reference.Show(true);
    ASSERT_EQ(OpenDoc(reference, fFile, {.DataPosition = GetDocumentFileInfo(fFile).DataPosition}), Error::None);
    EXPECT_EQ(MainScriptValues(reference), opened);
}

TEST_F(Periods, ShareTheYearsFormulasAndRecordsAndKeepTheirOwnValues) {
    const std::span<TTavoDoc* const> periods = fDocument->Periods();
    ASSERT_NE(fDocument->Script().Definitions(), nullptr);
    for (const TTavoDoc* period : periods) {
        EXPECT_EQ(period->Script().Definitions(), fDocument->Script().Definitions());
        EXPECT_EQ(period->VariableTable().Records().data(), fDocument->VariableTable().Records().data());
    }
    SetIn(0, "Loen", "100");
    SetIn(1, "Loen", "200");
    SetIn(0, "Skat", "5");
    SetIn(1, "Sats", "0,5");
    periods[1]->Script().SetByFormula(SymbolCode("Tilfoejet"), "7");
    EXPECT_EQ(InPeriods("Skat"), "5,00|100,00");
    EXPECT_EQ(InPeriods("Sats"), "0,37|0,50");
    EXPECT_EQ(periods[1]->GetVarText("Tilfoejet"), "7");
    EXPECT_EQ(periods[0]->FindVar("Tilfoejet"), nullptr);
    EXPECT_EQ(fDocument->Script().FormulaBase().FindVariable(SymbolCode("Tilfoejet")), nullptr);
}

TEST_F(Periods, ADayBeforeTheFirstPeriodIsRefused) {
    ASSERT_EQ(fDocument->SetPeriod(Days("01.03.2023", "31.12.2023")), Error::None);
    EXPECT_EQ(fDocument->CreatePeriode("31.01.2023"), Error::InvalidParameter);
}

TEST_F(Periods, EachKindOfValueIsWrittenAndReadBackWhole) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Renter", "1000,000", "495,890|504,110"},
        {"Sats", "0,50", "0,50|0,50"},
        {"AarsTal", "2023", "2023|2023"},
        {"Adresse", "2100 København Ø"_dk, "2100 København Ø|2100 København Ø"_dk},
        {"Kasse.Primo", "1000,00", "1000,00|"},
        {"Kasse.Ultimo", "1000,00", "|1000,00"},
        {"Lager.Ultimo", "1000,00", "|1000,00"},
    };
    for (const auto& [name, value, stored] : cases) {
        Set(name, value);
        EXPECT_EQ(InPeriods(name), stored) << name;
        EXPECT_EQ(Get(name), value) << name;
    }
    EXPECT_EQ(fDocument->SetVarValue("Uden.Noegle", "1"), Error::UndefinedVariable);
}

TEST_F(Periods, ANumberThatNoPeriodHasAValueForIsBlankAsWithoutPeriods) {
    const auto total = [&](std::string_view name, DateRange range = {}) {
        return fDocument->GetVarValue(name, {}, range).Value + "|" + fDocument->GetVarValue(name, {.Width = 4}).Value;
    };
    for (const std::vector<std::string>& periodEnds : {std::vector<std::string>(), kHalves}) {
        Renew(periodEnds);
        for (const char* name : {"Loen", "Renter", "Kroner"}) {
            EXPECT_EQ(total(name), "|    ") << name << periodEnds.size();
            EXPECT_EQ(total(name, fSpring), "|    ") << name << periodEnds.size();
        }
        EXPECT_EQ(Get("Skat"), "0,00") << "A formula always has a value";

        SetIn(static_cast<int>(fDocument->Periods().size()) - 1, "Loen", "0");
        EXPECT_EQ(total("Loen") + "|" + total("Loen", fAutumn), "0,00|0,00|0,00|0,00");
    }
    EXPECT_EQ(total("Loen", fSpring), "|0,00") << "Only the autumn's period has a value";
}

TEST_F(Periods, SumsKeepTheirDecimalsAndCountOnlyThePeriodsInTheRange) {
    SetIn(0, "Loen", "100,50");
    SetIn(1, "Loen", "250,25");
    EXPECT_EQ(Get("Loen"), "350,75");
    EXPECT_EQ(Shown("Loen"), "350,75");
    EXPECT_EQ(fDocument->GetVarValue("Loen", {.Negate = true}, fAutumn).Value, "-250,25");
    EXPECT_EQ(Shown("Loen", fSpring), "100,50");
    EXPECT_EQ(fDocument->GetVarValueByKey(kNoVarKey).Index, Error::NoVariableParameters);
}

TEST_F(Periods, ASumIsTheDecimalNumberThatItsPeriodsAddUpTo) {
    const std::vector<std::string> months = {"31.01.2023", "28.02.2023", "31.03.2023", "30.04.2023",
                                             "31.05.2023", "30.06.2023", "31.07.2023", "31.08.2023",
                                             "30.09.2023", "31.10.2023", "30.11.2023"};
    const std::vector<std::string_view> twelfths = {"0,88", "0,88", "0,88", "0,88", "0,88", "0,88",
                                                    "0,87", "0,87", "0,87", "0,87", "0,87", "0,87"};
    const std::tuple<std::vector<std::string>, std::vector<std::string_view>, const char*, const char*> cases[] = {
        {{"30.04.2023", "31.08.2023"}, {"1,17", "1,17", "1,16"}, "3,50", "4"},
        {months, twelfths, "10,50", "11"},
        {kHalves, {"0,01", "300000000000000,01"}, "300000000000000,02", "300000000000000"},
        {kHalves, {"-0,25", "-0,25"}, "-0,50", "-1"},
        {kHalves, {"100000,55", "-99999,05"}, "1,50", "2"},
    };
    for (const auto& [ends, values, sum, whole] : cases) {
        Renew(ends);
        for (std::size_t period = 0; period < values.size(); ++period) {
            SetIn(static_cast<int>(period), "Loen", values[period]);
        }
        EXPECT_EQ(Shown("Loen") + " " + Get("Loen"), std::string(sum) + " " + sum);
        EXPECT_EQ(fDocument->CreateDocArray()->GetValue("Loen", 0).Text, whole) << sum;
    }
}

TEST_F(Periods, OneOffAmountsAndKeysReachEveryPeriodInTheRange) {
    Set("EG.Loen", "500,50");
    EXPECT_EQ(InPeriods("Loen"), "248,19|252,31");
    const VarKey key = fDocument->GetVarAttributes("Renter")->Key;
    EXPECT_EQ(fDocument->SetVarValueByKey(key, "90", {.Range = fAutumn}), Error::None);
    EXPECT_EQ(fDocument->SetVarAmountByKey(key, "365"), Error::None);
    EXPECT_EQ(fDocument->SetVarAmount("Renter", "1", {.Range = fSpring}), Error::None);
    EXPECT_EQ(InPeriods("Renter"), "182,000|274,000");

    EXPECT_EQ(fDocument->RunProcedure("EjerSkift", fAutumn), Error::None);
    EXPECT_EQ(InPeriods("EjerSkiftRuns"), "0|1");
}

TEST_F(Periods, ATypedValueReachesThePeriodsAndShowsAsTyped) {
    Renew({"30.04.2023", "31.08.2023"});
    Type("Kroner", "100");
    Type("EG.Loen", "365");
    Type("Uden.Noegle", "4");
    Type("Kasse.Ultimo", "9");
    Type("Renter", "5", fAutumn);
    EXPECT_EQ(InPeriods("Kroner"), "33|34|33");
    Type("Kroner", "1");
    EXPECT_EQ(InPeriods("Kroner"), "0|1|0");
    EXPECT_EQ(InPeriods("EG.Loen"), "120,00|123,00|122,00");
    EXPECT_EQ(InPeriods("Loen"), "||");
    EXPECT_EQ(InPeriods("Uden.Noegle"), "4,00|4,00|4,00");
    EXPECT_EQ(Shown("Uden.Noegle") + " " + Get("Uden.Noegle"), "4,00 4,00");
    SetIn(1, "Uden.Noegle", "5");
    EXPECT_EQ(Shown("Uden.Noegle"), "13,00");
    EXPECT_EQ(InPeriods("Kasse.Ultimo"), "||9,00");
    EXPECT_EQ(InPeriods("Renter"), "||5,000");
    Type("Sats", "0,5", fAutumn);
    EXPECT_EQ(Shown("Sats", fAutumn), "0,50");
}

TEST_F(Periods, ATypedMunicipalitySurvivesReopeningAndTheMainScriptSeesTheValues) {
    Set("HP.Kommune", "Ribe");
    Type("S10Ind.HP.KomNavn", "Odense");
    Type("Loen", "1000");
    SaveUnder(fFile);
    Reopen(fFile);
    EXPECT_EQ(Shown("S10Ind.HP.KomNavn") + Shown("HP.Kommune"), "OdenseOdense");
    EXPECT_EQ(fDocument->Script().GetText(SymbolCode("Skat")), "370,00");
    EXPECT_EQ(fDocument->Script().GetText(SymbolCode("SlutDato")), "31.12.2023");
}

TEST_F(Periods, TheArrayShowsTextsThatAgreeAndBalancesFromOnePeriod) {
    SetIn(1, "Navn", "Hansen");
    SetIn(0, "Adresse", "Vej 1");
    EXPECT_EQ(Shown("Navn") + Shown("Adresse"), "Hansen(Flere)");

    for (const char* name : {"Kasse.Primo", "Kasse.Ultimo", "Lager.Primo", "Lager.Ultimo"}) {
        SetIn(0, name, "1");
        SetIn(1, name, "2");
    }
    EXPECT_EQ(Shown("Kasse.Primo", fAutumn) + Shown("Lager.Primo", fAutumn), "1,002,00");
    EXPECT_EQ(Shown("Kasse.Ultimo", fSpring) + Shown("Lager.Ultimo", fSpring), "2,001,00");

    const std::shared_ptr<TDocArray> all = fDocument->CreateDocArray();
    EXPECT_TRUE(all->GetValue("Kasse.Primo", 0).IsNumber);
    EXPECT_EQ(all->GetValue("Kasse.Primo", 1, 1).Text, "2,0");
    EXPECT_EQ(all->GetValue("Loen", 0, 2).Result, Error::IllegalArrayOperation);
    EXPECT_EQ(all->GetValue("Ukendt", 0).Result, Error::UndefinedVariable);
}

TEST_F(Periods, ACountryGetsTheYearsPartOfItsLinesAsTheNoteTotalDoes) {
    const std::string notes =
        "NOTE\tLoen\tCIT\t\t\nLINE\tBonn\t730,00\t01.01.2023\t31.12.2024\tDE\n"
        "LINE\tOslo\t500,00\t01.01.2022\t31.12.2022\tNO\nLINE\tMalmø\t0,00\t\t\tSE\n"
        "LINE\tKiel\t100,00\t01.03.2023\t\tde\n"_dk;
    for (const std::vector<std::string>& periodEnds : {kHalves, {}}) {
        Renew(periodEnds);
        ImportTestNotes(*fDocument, notes);
        const std::shared_ptr<TDocArray> all = fDocument->CreateDocArray();
        all->SetIsCountry(true);
        all->GetCountryValues("Loen");
        EXPECT_EQ(all->GetCountryCode(), "DE");
        EXPECT_EQ(all->CountryValue("Loen", 2), Get("Loen")) << periodEnds.size();
        EXPECT_EQ(Get("Loen"), "464,50");
        EXPECT_FALSE(all->NextCountry()) << "Norway and Sweden add nothing to the year";
    }
}

TEST_F(Periods, ACountrysAmountIsTheDecimalNumberThatItsLinesAddUpTo) {
    for (const std::vector<std::string>& periodEnds : {kHalves, {}}) {
        Renew(periodEnds);
        ImportTestNotes(*fDocument, "NOTE\tLoen\tCIT\t\t\nLINE\ta\t64,88\t\t\tDE\nLINE\tb\t-63,38\t\t\tDE\n");
        const std::shared_ptr<TDocArray> all = fDocument->CreateDocArray();
        all->SetIsCountry(true);
        all->GetCountryValues("Loen");
        EXPECT_EQ(all->GetCountryCode(), "DE");
        EXPECT_EQ(all->CountryValue("Loen", 0), "2") << periodEnds.size();
        EXPECT_EQ(all->CountryValue("Loen", 1), "1,5") << periodEnds.size();
    }
}

/// Each month holds its part of the note's lines, and so what its countries count, to within a unit of its decimals.
TEST_F(Periods, EachPeriodHoldsWhatItsCountriesCount) {
    Renew({"31.01.2023", "28.02.2023", "31.03.2023", "30.04.2023", "31.05.2023", "30.06.2023", "31.07.2023",
           "31.08.2023", "30.09.2023", "31.10.2023", "30.11.2023"});
    ImportTestNotes(*fDocument,
                    "NOTE\tLoen\tCIT\t\t\nLINE\tVolvo\t10.000,00\t01.01.2023\t30.06.2023\tSE\n"
                    "LINE\tBonn\t731,00\t01.07.2022\t30.06.2024\tDE\nLINE\tKiel\t-31,00\t15.08.2023\t14.09.2023\tDE\n"
                    "LINE\tBank\t365,00\t\t\t00\n"_dk);
    const auto counted = [&](DateRange range) {
        const std::shared_ptr<TDocArray> countries = fDocument->CreateDocArray(range);
        countries->SetIsCountry(true);
        countries->GetCountryValues("Loen");
        long double sum = 0;
        do {
            sum += countries->GetCountryNumber("Loen").value_or(DecimalReal{}).Value;
        } while (countries->NextCountry());
        return sum;
    };
    for (const TTavoDoc* month : fDocument->Periods()) {
        const long double held = ParseDecimal(month->Script().GetText(SymbolCode("Loen"))).value();
        EXPECT_NEAR(held, counted(month->Period()), 0.01) << month->Period().Start.Format();
    }
    const DateRange halves[] = {Days("01.01.2023", "30.06.2023"), Days("01.07.2023", "31.12.2023")};
    EXPECT_EQ(FormatDecimal(counted(halves[0]), 2) + " " + FormatDecimal(counted(halves[1]), 2), "10362,00 337,00");
    EXPECT_EQ(Shown("Loen", halves[0]) + " " + Shown("Loen", halves[1]), "10362,00 337,00");
}

TEST_F(Periods, TheRangeWidensToWholePeriodsOrKeepsTheFirstAlone) {
    EXPECT_EQ(fDocument->CreateDocArray(fAutumn)->Range(), Days("01.07.2023", "31.12.2023"));
    const DateRange outside = Days("01.01.2020", "31.12.2020");
    EXPECT_EQ(fDocument->CreateDocArray(outside)->Range(), outside);
    EXPECT_THAT(fDocument->CreateDocArray(outside)->Documents(), ElementsAre(fDocument->Periods()[0]));
    Renew();
    EXPECT_EQ(fDocument->CreateDocArray(outside)->Range(), Days("", "31.12.2023"));
}

TEST_F(Periods, AnOwnerChangeCarriesClosingBalancesToTheNextPeriod) {
    SetIn(0, "Lager.Ultimo", "12,34");
    EXPECT_EQ(fDocument->RecalcEjerSkift(), Error::None);
    EXPECT_EQ(InPeriods("Lager.Ultimo") + " " + InPeriods("EjerSkiftRuns"), "12,34|12,34 1|1");
}

TEST_F(Periods, CountriesComeFromNoteLinesOrElseFromTheValue) {
    Set("Renter", "1200,5");
    Set("Kasse.Primo", "7");
    ImportTestNotes(*fDocument, "NOTE\tLoen\tCIT\t\t\nLINE\tBonn\t730,00\t01.01.2023\t31.12.2024\tDE\n");
    const std::shared_ptr<TDocArray> all = fDocument->CreateDocArray();
    EXPECT_EQ(all->CountryValue("Loen", 2), std::nullopt);

    all->SetIsCountry(true);
    for (const char* name : {"Loen", "Kasse.Primo", "Kroner", "Renter"}) all->GetCountryValues(name);
    all->SetCountryVariables();
    EXPECT_EQ(Get("LandeKode") + Get("LandeNavn") + Get("LandeSocKonv"), "DETysklandJa");
    EXPECT_EQ(all->CountryValue("loen", 2), "364,50");
    EXPECT_EQ(all->CountryValue("Renter", 2), std::nullopt);

    ASSERT_TRUE(all->NextCountry());
    EXPECT_EQ(all->GetCountryName(), "Danmark");
    EXPECT_EQ(all->CountryValue("Renter", 2), "1200,50");
    EXPECT_EQ(all->CountryValue("Kasse.Primo", 2), std::nullopt);

    EXPECT_FALSE(all->NextCountry());
    EXPECT_EQ(all->GetCountryCaption(), " land nr. 2");
    all->ClearCountryVariables();
    EXPECT_EQ(Get("LandeKode") + Get("LandeNavn") + Get("LandeSocKonv"), "Ja");
}

constexpr std::string_view kRequests = R"(
number Bud:3
item SaetKroner "Kroner" { set Kroner = Bud }
item SaetRenter "Renter" { set Renter = Bud }
menu Overfoer "Overfør" { SaetKroner SaetRenter }
)";

/// Three periods of 120, 123 and 122 days, whose shares of an amount each round on their own.
class SharedAmounts : public DocumentTest {
protected:
    SharedAmounts() : DocumentTest(SmallYear().append(kRequests)) { Renew(fThirds); }

    void Import(std::string_view line) {
        ImportTxtFile(*fDocument, WriteTestFile(fHost.StartFolder() / "tal.txt", line));
    }
    /// The menu of the main document's own script.
    void Request(std::string_view name, std::string_view value) {
        ASSERT_EQ(fDocument->Script().PutValue(SymbolCode("Bud"), value), Error::None);
        const EMenu& menu = *fDocument->Script().Objects().Menus.Find(SymbolCode("Overfoer"));
        fDocument->Script().ExecuteMenuItem(menu, name == "Kroner" ? 1 : 2);
    }
    /// The periods' values, and what they add up to.
    std::string Shares(std::string_view name) { return InPeriods(name) + " " + Get(name); }

    const std::vector<std::string> fThirds = {"30.04.2023", "31.08.2023"};
};

TEST_F(SharedAmounts, AddUpToTheAmountHoweverItIsWrittenAndAfterReopening) {
    const std::function<void(const std::string&, const std::string&)> ways[] = {
        [&](const std::string& name, const std::string& value) { Import(name + " = " + value); },
        [&](const std::string& name, const std::string& value) {
            ImportTestNotes(*fDocument, "NOTE\t" + name + "\tCIT\t\t\nLINE\ta\t" + value + "\t\t\t00\n");
        },
        [&](const std::string& name, const std::string& value) { Request(name, value); },
        [&](const std::string& name, const std::string& value) { Set(name, value); },
        [&](const std::string& name, const std::string& value) {
            const VarKey key = fDocument->GetVarAttributes(name)->Key;
            ASSERT_EQ(fDocument->SetVarValueByKey(key, value), Error::None);
        },
        [&](const std::string& name, const std::string& value) {
            ASSERT_EQ(fDocument->SetVarAmount(name, value), Error::None);
        },
        [&](const std::string& name, const std::string& value) {
            ASSERT_EQ(fDocument->Script().PutValue(SymbolCode(name), value), Error::None);
            ASSERT_EQ(fDocument->AcceptTypedValue(SymbolCode(name)), Error::None);
        },
    };
    // Each period's exact share is cut, and the missing units go to the largest remainders.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Kroner", "1", "0|1|0 1"},
        {"Kroner", "2", "0|1|1 2"},
        {"Kroner", "-7", "-2|-3|-2 -7"},
        {"Renter", "100", "32,877|33,698|33,425 100,000"},
    };
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        for (const auto& [name, value, shares] : cases) {
            Renew(fThirds);
            ways[way](name, value);
            EXPECT_EQ(Shares(name), shares) << "way " << way << ", " << name << " = " << value;
            SaveUnder(fFile);
            Reopen(fFile);
            EXPECT_EQ(Shares(name), shares) << "way " << way << ", " << name << " = " << value << ", reopened";
        }
    }
}

TEST_F(SharedAmounts, OverTwelveMonthsGoToTheLongestMonthsAndTheLaterOnATie) {
    Renew({"31.01.2023", "28.02.2023", "31.03.2023", "30.04.2023", "31.05.2023", "30.06.2023", "31.07.2023",
           "31.08.2023", "30.09.2023", "31.10.2023", "30.11.2023"});
    const std::pair<std::string, std::string> cases[] = {
        {"Kroner = 7", "1|0|1|0|1|0|1|1|0|1|0|1 7"},
        {"Kroner = -7", "-1|0|-1|0|-1|0|-1|-1|0|-1|0|-1 -7"},
        {"Kroner = 5", "0|0|0|0|1|0|1|1|0|1|0|1 5"},
        {"Kroner = 12", "1|1|1|1|1|1|1|1|1|1|1|1 12"},
        {"Loen = -0,07", "-0,01|0,00|-0,01|0,00|-0,01|0,00|-0,01|-0,01|0,00|-0,01|0,00|-0,01 -0,07"},
        {"Kroner = 2,675", "0|0|0|0|0|0|0|1|0|1|0|1 3"},
        {"Renter = 2,675", "0,227|0,206|0,227|0,220|0,227|0,220|0,227|0,227|0,220|0,227|0,220|0,227 2,675"},
    };
    for (const auto& [line, shares] : cases) {
        Import(line);
        const std::string name = line.substr(0, line.find(' '));
        EXPECT_EQ(Shares(name), shares) << line;
    }
}

TEST_F(SharedAmounts, AddUpInTheTotalThatAnAmountIsAddedTo) {
    Set("Loen", "10");
    Import("EG.Loen = 0,02");
    EXPECT_EQ(Shares("EG.Loen") + " " + Shares("Loen"), "0,00|0,01|0,01 0,02 3,29|3,38|3,35 10,02");

    const VarKey key = fDocument->GetVarAttributes("EG.Loen")->Key;
    ASSERT_EQ(fDocument->SetVarAmountByKey(key, "0,01"), Error::None);
    ASSERT_EQ(fDocument->SetVarAmount("Kroner", "1"), Error::None);
    EXPECT_EQ(Shares("EG.Loen") + " " + Shares("Loen"), "0,00|0,02|0,01 0,03 3,29|3,39|3,35 10,03");
    EXPECT_EQ(Shares("Kroner"), "0|1|0 1");
}

/// A written number is read in the periods as a calculation without periods reads it.
TEST_F(SharedAmounts, ReadAWrittenNumberAsTheWholeYearDoes) {
    const std::string texts[] = {"1e3", "123abc", "+-5", "1.234,50", "12,5", "-0", "l0O"};
    const auto outcome = [&](const std::string& text) {
        Set("Loen", "20");
        Import("Loen = " + text);
        const std::string log = ReadTestFile(fHost.StartFolder() / "tal.log");
        return log.substr(0, log.find('\n')) + " " + Get("Loen");
    };
    for (const std::string& text : texts) {
        Renew();
        const std::string plain = outcome(text);
        Renew(fThirds);
        EXPECT_EQ(outcome(text), plain) << text;
    }
    Import("Loen = 1e3");
    EXPECT_EQ(Get("Loen"), "1000,00");
    Import("Loen = 123abc");
    EXPECT_THAT(ReadTestFile(fHost.StartFolder() / "tal.log"),
                StartsWith("Fejl i linie 1 (Loen = 123abc): Numerisk værdi påkrævet!"_dk));
    EXPECT_EQ(Get("Loen"), "1000,00");
}

}  // namespace
}  // namespace tavolin
