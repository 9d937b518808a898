#pragma once

#include <array>
#include <string_view>

#include "notes/note_server_api.h"
#include "noteserver/note.h"

namespace tavolin {

class NoteStore;

/// In the order of `Note::Audiences`, in UTF-8.
inline constexpr std::array<const char*, Note::kAudienceCount> kAudienceNames = {"Kunden", "Internt brug",
                                                                                 "Skattevæsenet"};

/// Lets the user write, change or delete the note of a variable. The year is that of the shares shown.
note_api::DialogResult ShowNoteDialog(NoteStore& store, std::string_view name, int year);

/// Removes a note, if the user confirms it.
bool DeleteNote(NoteStore& store, const std::string& name);

}  // namespace tavolin
