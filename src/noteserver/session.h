#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "notes/note_server_api.h"
#include "noteserver/note_report.h"
#include "noteserver/note_store.h"

namespace tavolin {

/// All that the server holds from the first `InitNotes` to the last `ShutdownNotes`.
class NoteSession {
public:
    NoteStore Store;
    NoteReport Report{Store};
    int Year = 0;

    /// The notes of the section that fills the file from the position on.
    static std::optional<NoteStore> ReadFile(const std::filesystem::path& file, int position);
    bool AppendToFile(const std::filesystem::path& file) const;

    /// Selects the note for the note form and the amount walk; an empty name selects none.
    bool Select(std::string_view varName);
    const std::string& Selected() const { return fSelected; }
    bool FirstLine(note_api::TNoteVarInfo& info);
    bool NextLine(note_api::TNoteVarInfo& info);

    /// Keeps texts for the caller until the next are handed out. Nothing gives null.
    note_api::Texts HandOut(std::optional<std::vector<std::string>> texts);

private:
    std::string fSelected;
    std::size_t fNextLine = 0;
    std::vector<std::string> fHandedOut;
    std::vector<const char*> fPointers;
};

}  // namespace tavolin
