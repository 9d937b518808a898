#include "core/text.h"
#include "document/screen_forms.h"
#include "document_test.h"
#include "support/note_server.h"

namespace tavolin {
namespace {

constexpr std::string_view kNotes =
    "NOTE\tKasse.Ultimo\tCIT\tkasse\t\nLINE\tBank\t1.234,56\t01.02.2023\t\t00\n"
    "NOTE\tRenter\tCIT\trenter\t\nLINE\tBank\t10,00\t\t\t00\n";

class NewYear : public DocumentTest {
protected:
    NewYear()
        : DocumentTest(ReplaceAll(SmallYear(), "inc EjerSkiftRuns",
                                  "inc EjerSkiftRuns; if Kroner = AarsTal; set Loen = 1 / (Kroner - AarsTal); endif")) {
        Set("Navn", "Hansen");
        Set("Loen", "1000");
        ImportTestNotes(*fDocument, kNotes);
        SaveUnder(fFile);
    }

    /// Chooses the script's menu item, which is destroyed with its year, and fills in the form.
    void Change(std::string values, std::string withNotes = "Nej", std::string year = {}) {
        View().InYearDialog = [=, this] {
            Set("NytYear.Opdater", values);
            Set("NytYear.MedNoter", withNotes);
            if (!year.empty()) Set("NextYear", year);
        };
        fDocument->Script().ExecuteMenuItem(*View().Menus[0], 1);
    }

    /// All that a failed change must leave as it was.
    std::string State() {
        std::string state = fDocument->GetFilePath().string() + (fDocument->IsModified() ? " changed" : " saved");
        for (const char* name : {"AarsTal", "Navn", "Skat", "Kasse.Primo", "Kasse.Ultimo", "EjerSkiftRuns"}) {
            state += " " + Get(name);
        }
        for (const std::string& name : fDocument->Notes().Names()) {
            state += " " + name + NoteText(name);
            for (const auto& line : AmountLines(*fDocument->RunningNotes(), name)) state += line.FromDate + "line";
        }
        return state + std::to_string(fDocument->Year()) + (View().MainForm()->Visible ? " shown" : " hidden");
    }

    void ExpectFailureToChangeNothing(Error expected, std::string year = {}) {
        const std::string before = State();
        EXPECT_EQ(Raised([&] { Change("3", "Ja", year); }).Index(), expected);
        EXPECT_EQ(State(), before);
        EXPECT_FALSE(View().Closed);
        EXPECT_THAT(Host().RecentFiles, IsEmpty());
    }
};

TEST_F(NewYear, CarriesBalancesAndNotesIntoAnUnnamedDocumentOfTheNewYear) {
    const std::string oldFile = ReadTestFile(fFile);
    const FakeView& oldView = View();
    Change("3", "Ja");

    EXPECT_THAT(fMessages.Texts(), IsEmpty());
    EXPECT_EQ(Get("Kasse.Primo") + " " + Get("Kasse.Ultimo") + " " + Get("Loen"), "1234,56 0,00 1000,00");
    EXPECT_EQ(AmountLines(*fDocument->RunningNotes(), "Kasse.Primo").at(0).FromDate, "01.02.2024");
    EXPECT_TRUE(fDocument->Notes().HasNote("Kasse.Primo"));
    EXPECT_TRUE(fDocument->IsModified());
    EXPECT_EQ(fDocument->DocumentName(), "(Uden navn)");
    EXPECT_TRUE(oldView.Closed);
    EXPECT_TRUE(View().MainForm()->Visible);
    EXPECT_THAT(fHost.RecentFiles, ElementsAre(fFile));
    EXPECT_THAT(NamesInFolder(fHost.StartFolder()), ElementsAre("Hansen.tvk"));
    EXPECT_EQ(ReadTestFile(fFile), oldFile);

    SaveUnder(fFile);
    Reopen(fFile);
    EXPECT_EQ(fDocument->Year(), 2024);
    EXPECT_EQ(Get("StartDato"), "01.01.2024");
}

TEST_F(NewYear, TheChoiceDecidesWhatGoesAlong) {
    const std::tuple<const char*, const char*, const char*, bool, bool> cases[] = {
        // choice, with notes, Navn|Loen|Kasse.Primo|Kasse.Ultimo, Renter has a note, and lines
        {"1", "Ja", "Hansen|||", true, false},
        {"2", " Ja", "Hansen||1234,56|", true, false},
        {"3", "JA", "Hansen|1000,00|1234,56|0,00", false, false},
        {"4", "Ja", "Hansen|1000,00||1234,56", true, true},
        {"5", "Nej", "Hansen|||", false, false},
    };
    for (const auto& [choice, withNotes, values, hasNote, hasLines] : cases) {
        Reopen(fFile);
        Change(choice, withNotes);
        EXPECT_EQ(Get("Navn") + "|" + Get("Loen") + "|" + Get("Kasse.Primo") + "|" + Get("Kasse.Ultimo"), values);
        EXPECT_EQ(Get("AarsTal"), "2024") << choice;
        EXPECT_EQ(fDocument->Notes().HasNote("Renter"), hasNote) << choice;
        EXPECT_EQ(fDocument->RunningNotes()->NoteLinesEntered("Renter"), hasLines) << choice;
    }
}

TEST_F(NewYear, TheFormOffersTheInstalledYearsAndMayEndWithoutAChange) {
    const std::string before = State();
    Change("0");
    EXPECT_EQ(Get("NextYear"), "2024");
    EXPECT_THAT(*fDocument->TextList("NytAarsTal"), ElementsAre("2023", "2024"));
    EXPECT_TRUE(View().Windows.back().Removed);

    Change("4", "Ja", "2023");
    Change("2", "Ja", "2025");
    Change("4", "Ja", "2030");
    EXPECT_THAT(fMessages.Texts(),
                ElementsAre("Det årstal du skifter til er allerede dokumentets skatteår!"_dk,
                            "Der kan kun overføres primo/ultimodata hvis der skiftes til næste år!"_dk,
                            "Skatteåret 2030 er ikke installeret!"_dk));
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Raised([&] { Change("4", "Ja", "0"); }).Index(), Error::YearNotInstalled);
}

TEST_F(NewYear, FromTheLastInstalledYearTheFormSaysThatTheNextIsMissing) {
    Change("4");
    SaveUnder(fFile);
    Reopen(fFile);
    Change("4", "Nej", "2024");
    EXPECT_THAT(fMessages.Texts().back(),
                "Det årstal du skifter til er allerede dokumentets skatteår!\nSkatteåret 2025 er ikke installeret!"_dk);
    Set("NextYear", "");
    SaveUnder(fFile);
    Change("4", "Nej");
    EXPECT_THAT(fMessages.Texts().back(), "Skatteåret 2025 er ikke installeret!"_dk);
    EXPECT_EQ(fDocument->Year(), 2024);
}

TEST_F(NewYear, EditsThatWereNotSavedStillCountAfterACancelledChange) {
    Set("Loen", "2");
    EXPECT_EQ(OpenFormByName(*fDocument, "NytYear").Result, Error::CannotClose);
    fMessages.Answers = {Answer::No};
    Change("0");
    EXPECT_TRUE(fDocument->IsModified());
}

TEST_F(NewYear, ADocumentWithPeriodsRefuses) {
    Renew(kHalves);
    EXPECT_EQ(OpenFormByName(*fDocument, "NytYear").Result, Error::HasSubDocuments);
    EXPECT_EQ(View().Windows.size(), 1u);
    EXPECT_THAT(fMessages.Texts(), ElementsAre("Et dokument med perioder kan ikke skifte skatteår!"_dk));
}

TEST_F(NewYear, AFailingProcedureChangesNothing) {
    Set("GrundOpdaterResult", "1");
    fMessages.Answers = {Answer::No};
    ExpectFailureToChangeNothing(Error::Script);
}

TEST_F(NewYear, AYearThatCannotStartChangesNothingAndCanBeTriedAgain) {
    fHost.Installation.Set({"Aarstal", "2024", "KommuneFil"}, "Mangler.xml");
    ExpectFailureToChangeNothing(Error::FileNotFound);
    fHost.Installation.Remove({"Aarstal", "2024"}, "KommuneFil");
    ExpectFailureToChangeNothing(Error::Unspecified);
    EXPECT_THAT(fMessages.Texts().back(), HasSubstr("TZQMainWindow::ChangeYear"));

    fHost.Installation.Set({"Aarstal", "2024", "KommuneFil"}, "Kommuner.xml");
    Change("3", "Ja");
    EXPECT_EQ(Get("Kasse.Primo"), "1234,56");
}

TEST_F(NewYear, AScriptThatBreaksDownInTheNewYearChangesNothing) {
    Set("Kroner", "2024");
    fMessages.Answers = {Answer::No};
    ExpectFailureToChangeNothing(Error::Arithmetic);
}

TEST_F(NewYear, AFullDiskChangesNothing) {
    for (const std::size_t room : {std::size_t{10}, NotesSection(kNotes).size()}) {
        const FileSizeLimit limit(room);
        ExpectFailureToChangeNothing(Error::Write);
    }
}

TEST_F(NewYear, WithoutANoteServerTheUnreadNotesStayWithTheOldYear) {
    LoseNoteServer();
    Reopen(fFile);
    Host().Installation.Remove({"Aarstal", "2024"}, "KommuneFil");
    ExpectFailureToChangeNothing(Error::Unspecified);
    ASSERT_TRUE(SaveDoc(*fDocument));
    EXPECT_THAT(ReadTestFile(fFile), EndsWith(NotesSection(kNotes)));

    Host().Installation.Set({"Aarstal", "2024", "KommuneFil"}, "Kommuner.xml");
    Change("4", "Ja");
    SaveUnder(fFile);
    EXPECT_THAT(ReadTestFile(fFile), EndsWith("@EOF\n"));
}

TEST(YearChangeOfBalances, CarriesEveryDecimal) {
    TestHost host(ReplaceAll(ReplaceAll(SmallYear(), "Kasse.Primo:2", "Kasse.Primo:4"), "Ultimo:2", "Ultimo:4"));
    const std::unique_ptr<TTavoDoc> document = host.NewDocument();
    ASSERT_EQ(document->WriteVariable("Kasse.Ultimo", "-12,3456"), Error::None);
    ASSERT_EQ(document->WriteVariable("NytYear.Opdater", "3"), Error::None);
    EXPECT_EQ(OpenFormByName(*document, "NytYear").Result, Error::None);
    EXPECT_EQ(document->GetExactValue(SymbolCode("Kasse.Primo")).Value, "-12.3456");
}

TEST(YearChangeOfMunicipalities, MergesThemOnlyOnTheWayInto2007) {
    TestHost host(SmallYear(), {2006, 2007, 2008});
    host.Installation.WriteLists("<KommuneSkift>\n<Ribe>Esbjerg;561</Ribe>\n</KommuneSkift>");
    for (const auto& [year, expected] : {std::pair(2006, "Esbjerg"), std::pair(2007, "Ribe")}) {
        const std::unique_ptr<TTavoDoc> document = host.NewDocument({}, year);
        ASSERT_EQ(document->WriteVariable("HP.Kommune", "Ribe"), Error::None);
        ASSERT_EQ(document->WriteVariable("NytYear.Opdater", "4"), Error::None);
        EXPECT_EQ(OpenFormByName(*document, "NytYear").Result, Error::None);
        EXPECT_EQ(document->GetVarText("S10Ind.HP.KomNavn"), expected);
        EXPECT_EQ(document->GetVarText("ÆF.Kommune"_dk), "Kommunenavn");
    }
}

}  // namespace
}  // namespace tavolin
