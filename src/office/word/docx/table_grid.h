#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <pugixml.hpp>

// A table's grid lists its columns; a cell covers one or more of them, and a row may leave some out at either end.
// Widths are in twips.

namespace tavolin {

/// The columns [Begin, End) that a cell covers.
struct CellSpan {
    pugi::xml_node Node;
    std::size_t Begin = 0;
    std::size_t End = 0;
};

std::vector<CellSpan> RowSpans(pugi::xml_node row);
CellSpan SpanOf(pugi::xml_node cell);
/// Dissolves the content controls around a cell, which hold one cell only and may restore its text from their data.
void LeaveContentControl(pugi::xml_node cell);
/// Changes a count of columns: a cell's "gridSpan", or a row's "gridBefore" or "gridAfter".
void SetColumnCount(pugi::xml_node owner, const char* property, std::size_t count);

std::vector<int> GridWidths(pugi::xml_node table);
int SpanWidth(std::span<const int> widths, const CellSpan& span);
/// Writes the grid, and the widths of the table and of every cell to match.
void SetGridWidths(pugi::xml_node table, std::span<const int> widths);
void SetWidth(pugi::xml_node widthElement, int twips);

}  // namespace tavolin
