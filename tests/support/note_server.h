#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "notes/note_handler.h"
#include "support/test_files.h"

namespace tavolin {

/// The folder that holds the built Note.so.
std::filesystem::path NoteServerFolder();

/// A notes section or import file around records such as these; see docs/note-format.md.
///
///     "NOTE\tRenter\tCIT\tdansk tekst\tforeign text\n"
///     "LINE\tBanken\t200,00\t01.07.2022\t30.06.2023\t00\n"
inline std::string NotesSection(std::string_view records) {
    return "@NOTES 1\n" + std::string(records) + "@ENDNOTES\n";
}

/// Imports records into a running note server.
inline void AddNotes(TNoteHandler& handler, std::string_view records) {
    const PrivateFolder folder;
    if (!handler.ImportNotes(WriteTestFile(folder.Path() / "notes", NotesSection(records)))) {
        throw std::runtime_error("The note server refused the notes");
    }
}

/// A handler on the real note server. Everything but the dialogs works without a QApplication.
class RunningNoteServer : public TNoteHandler {
public:
    explicit RunningNoteServer(std::string_view records = {}, int year = 2023) {
        LoadNoteDll(NoteServerFolder(), "1", "01-01-" + std::to_string(year), "31-12-" + std::to_string(year));
        AddNotes(*this, records);
    }
};

}  // namespace tavolin
