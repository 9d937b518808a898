#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;
class QString;

// What keys and clicks do to a field. Each handler tells whether the line edit is to have the event too.

namespace tavolin {

class EntryField;

bool HandleFieldKey(EntryField& field, const QKeyEvent& key);
/// A key on the active field that neither navigates nor is a command. `typed` is what it types. `typedOn` is given
/// when the user may be typing on without looking: the key types, and is not Space. It is then the window system's
/// time of the key in milliseconds, or 0 when that is not known.
bool HandleActionKey(EntryField& field, const QString& typed, std::optional<std::uint64_t> typedOn);
bool HandleFieldClick(EntryField& field);

/// Commits the active field and opens its note.
void InsertNote(EntryField& field);

}  // namespace tavolin
