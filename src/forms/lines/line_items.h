#pragma once

#include <vector>

#include "forms/lines/line_codes.h"

namespace tavolin {

/// Cuts a line into texts, rules and texts with a filler, at its breaks and at runs of blanks, "-", "=" and ".".
std::vector<TLineText> SplitIntoItems(const ScannedLine& line, int columnCount);

/// The same for the first cell of a table's row. That is the user's own text, which stays in one piece.
std::vector<TLineText> CellItems(const ScannedLine& line, int columnCount, bool wrap);

}  // namespace tavolin
