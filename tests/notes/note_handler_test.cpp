#include "notes/note_handler.h"

#include <gmock/gmock.h>

#include "support/note_server.h"
#include "support/recorded_messages.h"

namespace tavolin {
namespace {

using note_api::DialogResult;
using note_api::RenameResult;
using testing::ElementsAre;
using testing::StartsWith;

TEST(NoteHandler, WithoutTheLibraryEveryCallAnswersItsDefault) {
    RecordedMessages messages;
    const PrivateFolder folder;
    // Another handler has the library loaded, which must not make it count as found.
    const RunningNoteServer other("NOTE\tA\tCIT\ttekst\t\n");
    TNoteHandler handler;
    handler.LoadNoteDll(folder.Path(), "1", "01-01-2023", "31-12-2023");

    ASSERT_THAT(messages.Texts(), ElementsAre(StartsWith("Nr : 2 "), StartsWith("Note DLL kunne ikke loades!\n")));
    EXPECT_EQ(messages.Boxes.front().Caption, "System Error");
    EXPECT_FALSE(handler.IsInitialised());
    EXPECT_FALSE(handler.NoteEntered("A"));
    EXPECT_FALSE(handler.SaveNotes(folder.Path() / "file", 1));
    EXPECT_FALSE(handler.EditNotes());
    EXPECT_TRUE(handler.GetNoteVariableList().empty());
    EXPECT_EQ(handler.GetNoteTextStr("A", PrintLanguage::Danish), "");
    EXPECT_EQ(handler.GetNextNoteRowList(), std::nullopt);
    EXPECT_EQ(handler.GetFirstNoteVarInfo(), std::nullopt);
    EXPECT_EQ(handler.RenameNote("A", "B"), RenameResult::NotAvailable);
    EXPECT_EQ(handler.NoteFormShowModal(), DialogResult::NotAvailable);
    handler.Close();
    EXPECT_TRUE(other.NoteEntered("A"));
}

TEST(NoteHandler, ShowsWhyTheServerRefusedToStart) {
    RecordedMessages messages;
    TNoteHandler handler;
    handler.LoadNoteDll(NoteServerFolder(), "1", "", "");
    EXPECT_THAT(messages.Texts(), ElementsAre("Note-fejlkode: 1: Ugyldig startdato",
                                              StartsWith("Note DLL'en kunne ikke initiere notesystemet!\n")));
    EXPECT_FALSE(handler.IsInitialised());
}

TEST(NoteHandler, TheDialogsAreNotAvailableWithoutAWindowSystem) {
    RunningNoteServer notes;
    notes.NoteFormSetVarName("A");
    EXPECT_EQ(notes.NoteFormShowModal(), DialogResult::NotAvailable);
    EXPECT_EQ(notes.NoteOversigtShowModal(), DialogResult::NotAvailable);
    EXPECT_FALSE(notes.EditNotes());
}

}  // namespace
}  // namespace tavolin
