#pragma once

#include <span>
#include <vector>

#include "office/word/docx/row.h"

namespace tavolin {

/// A handle to a table of a `WordDocument`. Widths are in points. Every call takes time in proportion to the whole
/// table, so keep what `Rows` gives.
class DocxTable {
public:
    explicit DocxTable(pugi::xml_node node) : fNode(node) {}

    std::vector<DocxRow> Rows() const;

    /// Switches off the borders of the table and of all its cells.
    void RemoveBorders();

    std::vector<double> ColumnWidths() const;
    /// Sets the columns' widths, and with them those of the cells and of the table.
    void SetColumnWidths(std::span<const double> widths);
    /// Sets the table's own width and leaves the columns as they are.
    void SetPreferredWidth(double width);

    /// Adds `before` columns to the left of `model`'s column and `after` to its right, and gives per row the cells
    /// from the first new one to the last: the row's own cell, and empty ones in its format. All are as wide as the
    /// model until `SetColumnWidths`. A row whose cells are merged otherwise there gets no cells; the cell that
    /// covers the place grows.
    std::vector<std::vector<DocxCell>> InsertColumns(const DocxCell& model, std::size_t before, std::size_t after);

    pugi::xml_node Node() const { return fNode; }

private:
    pugi::xml_node fNode;
};

/// Fills the empty element `node` as a table without borders or side padding whose columns keep their widths.
DocxTable BuildPlainTable(pugi::xml_node node, std::size_t rowCount, std::span<const double> columnWidths);

}  // namespace tavolin
