#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "office/excel/xlsx/cell_bonds.h"
#include "office/excel/xlsx/cell_grid.h"
#include "office/excel/xlsx/cell_value.h"

namespace tavolin {

class Workbook;

/// The cells of one sheet. A write changes nothing but that cell's content, and never makes a formula.
/// Texts are Windows-1252. Failures are thrown as `WorkbookError` and `PackageError`.
class Worksheet {
public:
    /// A sheet must be written through one object at a time, which the workbook must outlive.
    Worksheet(Workbook& workbook, std::string entry);

    CellValue Read(CellAddress address) const;

    /// An empty text empties the cell.
    void WriteText(CellAddress address, std::string_view text);
    void WriteNumber(CellAddress address, double number);
    /// Gives the cell a date format unless it has one. A date too early for the workbook is written as a text.
    void WriteDate(CellAddress address, TDateValue date);
    /// `formatCode` is in the file's notation, as "0.00".
    void SetNumberFormat(CellAddress address, std::string_view formatCode);

    /// Removes the contents and formats of all cells. Drawings, comments and the page set-up stay.
    void Clear();
    /// Sets the widths, in characters, of the first columns of a cleared sheet; 0 leaves the usual width.
    void SetColumnWidths(std::span<const int> widths);

private:
    CellValue ReadNumber(pugi::xml_node cell, double number) const;
    pugi::xml_node Edit();
    pugi::xml_node CellToOverwrite(CellAddress address);

    Workbook& fWorkbook;
    std::string fEntry;
    CellGrid fGrid;
    /// Found at the first write.
    std::optional<CellBonds> fBonds;
};

}  // namespace tavolin
