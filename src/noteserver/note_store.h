#pragma once

#include <map>
#include <string>
#include <string_view>

#include "notes/note_server_api.h"
#include "noteserver/note.h"

namespace tavolin {

/// The notes of a document, by variable name and without regard to case. None of them is empty.
class NoteStore {
public:
    /// Null when there is no note under exactly this name.
    const Note* Find(std::string_view name) const;
    /// The note under this name, or a new empty one for it.
    Note FindOrNew(std::string_view name) const;

    /// Replaces the note of the same name; an empty note removes it.
    void Put(Note note);
    /// Takes over all notes of another store, in place of those of the same names.
    void Merge(NoteStore other);
    /// Never overwrites a note.
    note_api::RenameResult Rename(std::string_view oldName, std::string_view newName);

    /// In the order of their names.
    std::vector<const Note*> Notes() const;

    bool operator==(const NoteStore&) const = default;

private:
    std::map<std::string, Note> fNotes;
};

}  // namespace tavolin
