#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "office/excel/xlsx/cell_bonds.h"
#include "office/excel/xlsx/cell_grid.h"
#include "office/excel/xlsx/cell_value.h"

namespace tavolin {

class Workbook;

/// The length of the longest text in each column, by the column's number.
class ColumnLengths {
public:
    void Include(int column, std::string_view text);
    const std::map<int, std::size_t>& ByColumn() const { return fLongest; }

private:
    std::map<int, std::size_t> fLongest;
};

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
    /// Whether it has neither cells nor columns with a width or a format of their own.
    bool IsBlank() const { return fGrid.IsBlank(); }
    /// Makes the columns of a sheet that was blank wide enough for their texts.
    void FitColumns(const ColumnLengths& lengths);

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
