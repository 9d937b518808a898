#pragma once

#include <string_view>

#include "notes/note_server_api.h"

namespace tavolin {

class NoteStore;

/// Moves a variable's note so many years on. Its amount lines stay only when the variable keeps its value; the opening
/// balance, if one is named, gets them in place of its own. False, with nothing changed, for an unknown mode or when
/// a date would leave the calendar.
bool CarryNote(NoteStore& store, note_api::YearChangeMode mode, std::string_view name,
               std::string_view openingBalanceName, int years);

}  // namespace tavolin
