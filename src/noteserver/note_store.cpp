#include "noteserver/note_store.h"

#include "core/text.h"

namespace tavolin {

const Note* NoteStore::Find(std::string_view name) const {
    const auto found = fNotes.find(UpperText(name));
    return found == fNotes.end() ? nullptr : &found->second;
}

Note NoteStore::FindOrNew(std::string_view name) const {
    const Note* note = Find(name);
    return note ? *note : Note{.VarName = std::string(name)};
}

void NoteStore::Put(Note note) {
    std::string key = UpperText(note.VarName);
    if (note.IsEmpty()) {
        fNotes.erase(key);
    } else {
        fNotes.insert_or_assign(std::move(key), std::move(note));
    }
}

void NoteStore::Merge(NoteStore other) {
    // Moving nodes cannot fail, so a merge is never left half done.
    other.fNotes.merge(fNotes);
    fNotes = std::move(other.fNotes);
}

note_api::RenameResult NoteStore::Rename(std::string_view oldName, std::string_view newName) {
    using note_api::RenameResult;
    const Note* note = Find(oldName);
    if (!note) return RenameResult::NoSuchNote;
    const bool sameKey = EqualsIgnoreCase(oldName, newName);
    if (!sameKey && Find(newName)) return RenameResult::NameTaken;

    Note renamed = *note;
    renamed.VarName = newName;
    Put(std::move(renamed));
    if (sameKey) return RenameResult::Respelt;
    fNotes.erase(UpperText(oldName));
    return RenameResult::Renamed;
}

std::vector<const Note*> NoteStore::Notes() const {
    std::vector<const Note*> notes;
    notes.reserve(fNotes.size());
    for (const auto& [key, note] : fNotes) notes.push_back(&note);
    return notes;
}

}  // namespace tavolin
