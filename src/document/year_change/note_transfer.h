#pragma once

#include "document/year_change/year_change.h"

namespace tavolin {

/// Tells the note server what the year change does with each variable that has a note, so that the note can follow.
/// A pair of balances is handed over once, the closing one first.
void TransferNotes(TTavoDoc& document, const YearChange& change);

}  // namespace tavolin
