#include "document/file/opening.h"
#include "document_test.h"
#include "support/note_server.h"

namespace tavolin {
namespace {

using Notes = DocumentTest;

std::string NoteWithLines(const std::string& name) {
    return "NOTE\t" + name +
           "\tCIT\t\t\nLINE\ta\t100,00\t\t\t00\nLINE\tb\t200,00\t01.07.2022\t30.06.2023\t00\n"
           "LINE\tc\t50,00\t01.03.2024\t\t00\n";
}

TEST_F(Notes, GiveTheirVariablesTheYearsShareOfTheirLines) {
    Set("Navn", "Hansen");
    ImportTestNotes(*fDocument, NoteWithLines("Renter") + NoteWithLines("Loen") + NoteWithLines("Navn"));
    EXPECT_EQ(Get("Renter"), "199,180");
    EXPECT_EQ(Get("Navn"), "Hansen");

    EXPECT_EQ(fDocument->Notes().UpdateNoteAmount("EG.Loen"), Error::None);
    EXPECT_EQ(Get("Loen") + " " + Get("EG.Loen"), "199,18 100,00");
    EXPECT_EQ(fDocument->Notes().UpdateNoteAmount(""), Error::IllegalCall);
}

TEST_F(Notes, GiveEachPeriodThePartOfTheirLinesThatLiesInIt) {
    Renew(kHalves);
    // Dated lines count where their days are; the undated and the one-off without an end by days and by their date.
    ImportTestNotes(*fDocument,
                    "NOTE\tLoen\tCIT\t\t\nLINE\ta\t10.000,00\t01.01.2023\t30.06.2023\t00\n"
                    "LINE\tb\t730,00\t01.07.2022\t30.06.2023\t00\nLINE\tc\t365,00\t\t\t00\n"
                    "LINE\td\t50,00\t01.09.2023\t\t00\n"
                    "NOTE\tRenter\tCIT\t\t\nLINE\ta\t-7,00\t\t\t00\nLINE\tb\t1,00\t01.07.2023\t31.12.2023\t00\n");
    EXPECT_EQ(InPeriods("Loen") + " " + Get("Loen"), "10543,00|234,00 10777,00");
    EXPECT_EQ(InPeriods("EG.Loen") + " " + Get("EG.Loen"), "181,00|234,00 415,00");
    EXPECT_EQ(InPeriods("Renter") + " " + Get("Renter"), "-3,471|-2,529 -6,000");
}

TEST_F(Notes, LinesOutliveSavingAndTheYearChange) {
    const auto printed = [this] {
        TNoteHandler& server = *fDocument->RunningNotes();
        server.GetFirstNoteRowList("Loen", note_api::Language::Danish, 0);
        std::string amounts;
        while (const auto row = server.GetNextNoteRowList()) amounts += row->back() + " ";
        return amounts;
    };
    for (const std::vector<std::string>& periodEnds : {kHalves, {}}) {
        Renew(periodEnds);
        ImportTestNotes(*fDocument, NoteWithLines("Loen"));
        SaveUnder(fFile);
        Reopen(fFile);
        EXPECT_EQ(Get("Loen"), "199,18");
        EXPECT_EQ(printed(), "100,00 99,18 0,00 199,18 ");
    }

    View().InYearDialog = [this] {
        Set("NytYear.Opdater", "4");
        Set("NytYear.MedNoter", "Ja");
    };
    fDocument->Script().ExecuteMenuItem(*View().Menus[0], 1);
    ASSERT_EQ(fDocument->Year(), 2024);
    // The dated line has moved on and counts 182 of 366 days; the one that already started in 2024 stays there.
    EXPECT_EQ(printed(), "100,00 99,45 50,00 249,45 ");
    EXPECT_EQ(Get("Loen"), "249,45");
}

TEST_F(Notes, ARemovedNoteZeroesOnlyTheAmountThatCameFromIt) {
    Set("Navn", "Hansen");
    Set("Kroner", "17");
    ImportTestNotes(*fDocument, NoteWithLines("Renter") + NoteWithLines("Navn") + "NOTE\tKroner\tCIT\ttekst\t\n");
    fDocument->ClearModified();

    fDocument->Notes().UpdateAllNotes([&] {
        for (const std::string name : {"Renter", "Navn", "Kroner"}) {
            fDocument->RunningNotes()->RenameNote(name, "Fjernet." + name);
        }
        return true;
    });
    EXPECT_FALSE(fDocument->Notes().HasNote("Renter"));
    EXPECT_EQ(Get("Renter") + " " + Get("Navn") + " " + Get("Kroner"), "0,000 Hansen 17");
    EXPECT_TRUE(fDocument->IsModified());
}

TEST_F(Notes, TheListFollowsTheServerOnRequest) {
    DocumentNotes& notes = fDocument->Notes();
    AddNotes(*notes.Running(), "NOTE\tRenter\tCIT\ttekst\t\n");
    EXPECT_FALSE(notes.HasNote("Renter"));
    notes.SyncNoteList("Renter");
    notes.SyncNoteList("RENTER");
    EXPECT_THAT(notes.Names(), ElementsAre("Renter"));

    ASSERT_EQ(notes.Running()->RenameNote("Renter", "Kroner"), note_api::RenameResult::Renamed);
    notes.SyncNoteList("renter");
    EXPECT_THAT(notes.Names(), IsEmpty());
}

TEST_F(Notes, OneFiledUnderItsVariablesCodeGetsItsNameOnOpening) {
    SaveUnder(fFile);
    const std::string notes = "NOTE\t" + SymbolBytes(SymbolCode("Renter")) + "\tCIT\tkode\t\nNOTE\tabcd\tCIT\tx\t\n";
    WriteTestFile(fFile, ReadTestFile(fFile) + NotesSection(notes));
    Reopen(fFile);
    EXPECT_TRUE(fDocument->Notes().HasNote("Renter"));
    EXPECT_TRUE(fDocument->Notes().HasNote("abcd"));
    EXPECT_EQ(NoteText("Renter"), "kode");
}

TEST_F(Notes, AnImportThatFailsSaysSoAndChangesNothing) {
    ImportTestNotes(*fDocument, "noget andet\n");
    EXPECT_THAT(fMessages.Texts(), ElementsAre(EndsWith(std::string("kunne ikke indlæses!"_dk))));
    EXPECT_FALSE(fDocument->IsModified());
}

}  // namespace
}  // namespace tavolin
