#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "office/excel/xlsx/cell_address.h"

namespace tavolin {

class CellGrid;
class Package;

/// What ties cells of a sheet to others, so that overwriting one blindly would damage the workbook: shared formulas,
/// array formulas, and the rows of a table whose texts its definition repeats.
class CellBonds {
public:
    /// `sheetEntry` is the entry whose cells the grid holds.
    CellBonds(const Package& package, std::string_view sheetEntry, const CellGrid& grid);

    /// Throws `WorkbookError` for a cell that cannot be changed on its own.
    void CheckWritable(CellAddress address) const;
    /// When the cell holds the text of a shared formula, gives every other cell that uses it a formula of its own.
    void Unshare(CellAddress address, pugi::xml_node cell);

private:
    struct FixedRange {
        CellRange Range;
        std::string_view Reason;
    };

    void AddFormula(CellAddress address, pugi::xml_node cell);
    void AddTable(pugi::xml_node table);

    std::vector<FixedRange> fFixed;
    /// The cells of each shared formula, by its number.
    std::map<unsigned, std::vector<std::pair<CellAddress, pugi::xml_node>>> fSharing;
};

}  // namespace tavolin
