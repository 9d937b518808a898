#pragma once

class QKeyEvent;
class QString;

// What keys and clicks do to a field. Each handler tells whether the line edit is to have the event too.

namespace tavolin {

class EntryField;

bool HandleFieldKey(EntryField& field, const QKeyEvent& key);
/// A key on the active field that neither navigates nor is a command. `typed` is what it types, and `typedOn` tells
/// whether the user may be typing on without looking: it types, and is not Space.
bool HandleActionKey(EntryField& field, const QString& typed, bool typedOn);
bool HandleFieldClick(EntryField& field);

/// Commits the active field and opens its note.
void InsertNote(EntryField& field);

}  // namespace tavolin
