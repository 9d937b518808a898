#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "noteserver/note_store.h"

// The notes section of a document file, as docs/note-format.md describes it.

namespace tavolin {

std::string WriteNotesSection(const NoteStore& store);

/// Nothing unless the bytes are exactly one whole section of a known version.
std::optional<NoteStore> ReadNotesSection(std::string_view bytes);

}  // namespace tavolin
