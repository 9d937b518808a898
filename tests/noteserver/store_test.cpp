#include <dlfcn.h>

#include <gmock/gmock.h>

#include "core/encoding.h"
#include "support/note_server.h"

namespace tavolin {
namespace {

using note_api::RenameResult;
using note_api::YearChangeMode;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint16_t kSaveAll = 0x101;
const std::string kRecords =
    "NOTE\tA\tCT\tdansk\tforeign\n"
    "LINE\tuden dato\t100,00\t\t\t00\n"
    "LINE\tmed dato\t-1.200,50\t01.07.2022\t30.06.2023\tDE\n"
    "NOTE\tB\tCIT\tkun tekst\t\n";

class NoteStorage : public testing::Test {
protected:
    std::filesystem::path File(std::string_view bytes) { return WriteTestFile(fFolder.Path() / "Sørens.tvk", bytes); }

    std::string Saved(TNoteHandler& notes) {
        const std::filesystem::path file = File("");
        EXPECT_TRUE(notes.SaveNotes(file, kSaveAll));
        return ReadTestFile(file);
    }

    PrivateFolder fFolder;
};

TEST_F(NoteStorage, TheLastHandlerToCloseEmptiesTheStore) {
    RunningNoteServer first(kRecords);
    RunningNoteServer second;
    first.Close();
    EXPECT_THAT(second.GetNoteVariableList(), ElementsAre("A", "B"));
    second.Close();
    EXPECT_THAT(RunningNoteServer().GetNoteVariableList(), IsEmpty());
}

TEST_F(NoteStorage, TheReservedNamesResolve) {
    void* library = dlopen((NoteServerFolder() / "Note.so").c_str(), RTLD_NOW);
    for (const char* name : {"NoteSagExist", "NoteFormExist", "NoteFormGetFieldText", "NoteFormGetFieldTexts",
                             "InsNote", "InsNoteLine", "InsNoteValuta", "InsNoteLand"}) {
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    }
    dlclose(library);
}

TEST_F(NoteStorage, TheCompanionReachesTheLinesButHasNoNoteOfItsOwn) {
    RunningNoteServer notes(kRecords);
    EXPECT_TRUE(notes.NoteLinesEntered("a"));
    EXPECT_TRUE(notes.NoteEntered("b"));
    EXPECT_FALSE(notes.NoteLinesEntered("B"));
    EXPECT_FALSE(notes.NoteEntered("EG.A") || notes.NoteLinesEntered("EG.A") || notes.RepNoteExist("EG.A"));

    notes.NoteFormSetVarName("EG.A");
    EXPECT_EQ(notes.GetFirstNoteVarInfo(), (TNoteAmountData{100, "", "", "00"}));
    EXPECT_EQ(notes.GetNextNoteVarInfo(), (TNoteAmountData{-1200.5, "01.07.2022", "30.06.2023", "DE"}));
    EXPECT_EQ(notes.GetNextNoteVarInfo(), std::nullopt);
    EXPECT_EQ(notes.GetNoteTextStr("EG.A", PrintLanguage::Danish), "dansk");
}

TEST_F(NoteStorage, NotesAreAppendedAndReadBackInPlaceOfOthers) {
    const std::string document = "0\n@EOF\n";
    const std::filesystem::path file = File(document);
    EXPECT_TRUE(RunningNoteServer().SaveNotes(file, kSaveAll));
    EXPECT_EQ(ReadTestFile(file), document);
    EXPECT_TRUE(RunningNoteServer(kRecords).SaveNotes(file, kSaveAll));
    EXPECT_EQ(ReadTestFile(file), document + NotesSection(kRecords));

    RunningNoteServer notes("NOTE\tOther\tCIT\ttekst\t\n");
    EXPECT_TRUE(notes.ReadNotes(file, static_cast<int>(document.size())));
    EXPECT_EQ(Saved(notes), NotesSection(kRecords));
}

TEST_F(NoteStorage, EveryCharacterComesBackUnchanged) {
    std::string text;
    for (int byte = 1; byte < 256; ++byte) text += static_cast<char>(byte);
    text += "\n@ENDNOTES\n\\n\r";
    std::string escaped;
    for (const char c : text) {
        escaped += c == '\\' ? "\\\\" : c == '\t' ? "\\t" : c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    }
    const std::string records =
        "NOTE\tLøn\t\t"_dk + escaped + '\t' + escaped + "\nLINE\t" + escaped + "\t1,00\t\t\t00\n";

    RunningNoteServer notes(records);
    EXPECT_EQ(Saved(notes), NotesSection(records));
    EXPECT_EQ(notes.GetNoteTextStr("LØN"_dk, PrintLanguage::Foreign), text);
}

TEST_F(NoteStorage, ASectionCutAtAnyByteIsRefused) {
    const std::string section = NotesSection(kRecords);
    RunningNoteServer notes("NOTE\tKept\tCIT\ttekst\t\n");
    for (std::size_t size = 0; size < section.size(); ++size) {
        EXPECT_FALSE(notes.ReadNotes(File(section.substr(0, size)), 0)) << size;
    }
    EXPECT_THAT(notes.GetNoteVariableList(), ElementsAre("Kept"));
}

TEST_F(NoteStorage, ADamagedSectionChangesNothing) {
    RunningNoteServer notes;
    for (const char* record : {"NOTE\ta\tCIT\tagain\t\n", "NOTE\t\tCIT\tx\t\n", "NOTE\tC\tX\tx\t\n", "NOTE\tC\tC\tx\n",
                               "NOTE\tC\tC\t\\x\t\n", "NOTE\tC\tC\tx\t\\\n", "LINE\tx\t1.5\t\t\t00\n",
                               "LINE\tx\t1,555\t\t\t00\n", "LINE\tx\t-\t\t\t00\n", "LINE\tx\t1234567890123\t\t\t00\n",
                               "LINE\tx\t1\t29.02.2023\t\t00\n", "LINE\tx\t1\t\t1.1.23\t00\n", "\n"}) {
        EXPECT_FALSE(notes.ImportNotes(File(NotesSection(kRecords + record)))) << record;
    }
    EXPECT_FALSE(notes.ImportNotes(File(NotesSection("LINE\tx\t1\t\t\t00\n"))));
    EXPECT_FALSE(notes.ImportNotes(File("@NOTES 2\n" + kRecords + "@ENDNOTES\n")));
    EXPECT_FALSE(notes.ImportNotes(File(NotesSection(kRecords) + "more\n")));
    EXPECT_FALSE(notes.ImportNotes(fFolder.Path() / "missing"));
    EXPECT_FALSE(notes.ReadNotes(File(NotesSection(kRecords)), 1000));
    EXPECT_THAT(notes.GetNoteVariableList(), IsEmpty());
}

TEST_F(NoteStorage, AnImportReplacesOnlyNotesOfTheSameName) {
    RunningNoteServer notes(kRecords);
    EXPECT_TRUE(notes.ImportNotes(File("@NOTES 1\r\nNOTE\ta\tI\tny\t\r\n@ENDNOTES\r\n")));
    EXPECT_EQ(Saved(notes), NotesSection("NOTE\ta\tI\tny\t\nNOTE\tB\tCIT\tkun tekst\t\n"));
}

TEST_F(NoteStorage, AFailedWriteIsReported) {
    RunningNoteServer notes(kRecords);
    EXPECT_FALSE(notes.SaveNotes(fFolder.Path() / "missing" / "file", kSaveAll));
    const std::filesystem::path file = File("");
    const FileSizeLimit fullDisk(NotesSection(kRecords).size() - 1);
    EXPECT_FALSE(notes.SaveNotes(file, kSaveAll));
}

TEST_F(NoteStorage, RenamingNeverOverwritesANote) {
    RunningNoteServer notes(kRecords);
    EXPECT_EQ(notes.RenameNote("A", "b"), RenameResult::NameTaken);
    EXPECT_EQ(notes.RenameNote("X", "Y"), RenameResult::NoSuchNote);
    EXPECT_EQ(notes.RenameNote("A", "  "), RenameResult::NotAvailable);
    EXPECT_EQ(notes.RenameNote("B", "b"), RenameResult::Respelt);
    EXPECT_EQ(notes.RenameNote(" A ", " C "), RenameResult::Renamed);
    EXPECT_THAT(notes.GetNoteVariableList(), ElementsAre("b", "C"));
    EXPECT_TRUE(notes.NoteLinesEntered("C"));
}

TEST_F(NoteStorage, TheYearChangeMovesLinesWithTheValue) {
    const std::string closing = "NOTE\tA\tI\tultimo\t\n";
    const std::string opening = "NOTE\tB\tC\tprimo\t\n";
    // A line that starts in the new year or later stays where it is.
    const std::string later = "LINE\tz\t3,00\t01.01.2026\t\tSE\nLINE\tw\t4,00\t01.03.2027\t31.03.2027\tSE\n";
    const std::string lines = "LINE\tx\t1,00\t29.02.2024\t31.12.2024\tDE\nLINE\ty\t2,00\t\t\t00\n" + later;
    const std::string moved = "LINE\tx\t1,00\t28.02.2026\t31.12.2026\tDE\nLINE\ty\t2,00\t\t\t00\n" + later;
    const std::string old = "LINE\told\t9,00\t\t\t00\n";
    const struct {
        int Mode;
        std::string Second, Before, After;
    } cases[] = {
        {1, "", closing + lines, closing + moved},
        {4, "", closing + lines, closing + moved},
        {6, "", closing + lines, closing + moved},
        {0, "", closing + lines, closing},
        {5, "", "NOTE\tA\tI\t\t\n" + lines + opening, opening},
        {2, "B", closing + lines + opening + old, closing + opening + moved},
        {3, "B", closing + lines, closing + "NOTE\tB\tI\t\t\n" + moved},
        {1, "B", closing + lines + opening + old, closing + moved + opening + moved},
        {2, "B", opening + old, opening},
    };
    for (const auto& [mode, second, before, after] : cases) {
        RunningNoteServer notes(before, 2024);
        EXPECT_TRUE(notes.AarskiftNoter(YearChangeMode{mode}, "A", second, 0, 2026));
        EXPECT_EQ(Saved(notes), NotesSection(after)) << "mode " << mode;
    }

    RunningNoteServer back(closing + lines, 2027);
    EXPECT_TRUE(back.AarskiftNoter(YearChangeMode::ValueCarried, "A", "", 0, 2026));
    EXPECT_EQ(Saved(back),
              NotesSection(closing + "LINE\tx\t1,00\t28.02.2023\t31.12.2023\tDE\nLINE\ty\t2,00\t\t\t00\n"
                                     "LINE\tz\t3,00\t01.01.2025\t\tSE\nLINE\tw\t4,00\t01.03.2026\t31.03.2026\tSE\n"))
        << "Going back, every line moves";

    RunningNoteServer notes(closing + lines, 2024);
    EXPECT_FALSE(notes.AarskiftNoter(YearChangeMode{7}, "A", "", 0, 2025));
    EXPECT_FALSE(notes.AarskiftNoter(YearChangeMode::ValueCarried, "A", "", 0, 10000));
    EXPECT_EQ(Saved(notes), NotesSection(closing + lines));
}

}  // namespace
}  // namespace tavolin
