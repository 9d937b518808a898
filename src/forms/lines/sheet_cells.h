#pragma once

#include <string_view>
#include <vector>

namespace tavolin {

class TLineList;
class TTavoField;

/// A text or a field of a form as a cell of a spreadsheet.
struct SheetCell {
    /// From 1. Cells that stand under one another share a column, and no two cells of a row do.
    int Column = 0;
    /// Empty for a field.
    std::string_view Text;
    TTavoField* Field = nullptr;
};

/// The cells of each row, from the left. It needs no layout.
std::vector<std::vector<SheetCell>> SheetCells(const TLineList& lines);

}  // namespace tavolin
