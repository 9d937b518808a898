#pragma once

#include <functional>
#include <map>
#include <optional>

#include <pugixml.hpp>

#include "office/excel/xlsx/cell_address.h"

namespace tavolin {

/// The elements of a sheet's rows and cells, by their addresses. One without a reference of its own follows the one
/// before it. A reference that cannot be read is thrown as `WorkbookError`.
class CellGrid {
public:
    explicit CellGrid(pugi::xml_node sheet);

    bool IsBlank() const { return fRows.empty() && !fColumns; }
    /// A null node for a cell that the sheet does not store.
    pugi::xml_node Find(CellAddress address) const;
    /// Adds a missing cell in its place, with the style that its row or column gave it.
    pugi::xml_node Ensure(CellAddress address);
    void ForEachCell(const std::function<void(CellAddress, pugi::xml_node)>& visit) const;

private:
    pugi::xml_node EnsureRow(int number);
    unsigned InheritedStyle(pugi::xml_node row, int column) const;
    void ExtendUsedRange(CellAddress address);

    pugi::xml_node fData;
    pugi::xml_node fColumns;
    pugi::xml_attribute fDimension;
    std::optional<CellRange> fUsedRange;
    std::map<int, pugi::xml_node> fRows;
};

}  // namespace tavolin
