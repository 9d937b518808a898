#pragma once

namespace tavolin {

class NoteStore;

enum class NoteListMode { ReadOnly, Editable };

/// Shows all notes, with their amounts for the year. False when the program has no window system.
bool ShowNoteList(NoteStore& store, int year, NoteListMode mode);

}  // namespace tavolin
