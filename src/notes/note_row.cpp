#include "notes/note_row.h"

#include <algorithm>

namespace tavolin {

bool IsDataRow(const NoteRow& row) {
    return std::ranges::any_of(row, [](const std::string& cell) { return !CellText(cell).empty(); });
}

std::string CellText(const std::string& cell) {
    return cell.substr(0, cell.find('#'));
}

}  // namespace tavolin
