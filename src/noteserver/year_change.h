#pragma once

#include <string_view>

#include "notes/note_server_api.h"

namespace tavolin {

class NoteStore;

/// Moves the dates of a variable's note from one year to another; on a move forward, a line that starts in the new
/// year or after it keeps its dates. Its amount lines stay only when the variable keeps its value; the opening
/// balance, if one is named, gets them in place of its own. False, with nothing changed, for an unknown mode or when
/// a date would leave the calendar.
bool CarryNote(NoteStore& store, note_api::YearChangeMode mode, std::string_view name,
               std::string_view openingBalanceName, int fromYear, int toYear);

}  // namespace tavolin
