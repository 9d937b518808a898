#pragma once

#include <string>
#include <vector>

namespace tavolin {

/// The cells of one row of a note table. A cell's text may be followed by codes such as "#R".
using NoteRow = std::vector<std::string>;

/// Whether the row has something to print: a cell that is neither empty nor codes alone.
bool IsDataRow(const NoteRow& row);

/// The cell up to its first '#'.
std::string CellText(const std::string& cell);

}  // namespace tavolin
