#pragma once

#include <optional>
#include <vector>

#include "office/word/docx/section.h"
#include "office/word/tables/cell_writer.h"

namespace tavolin {

/// The columns that a dynamic column becomes: one for the numbers of its notes, if it has any, one for each
/// document that cannot be merged into the next, and one for the total, if it asks for that.
class DocumentColumns {
public:
    /// Adds the columns to the table and gives them their widths. That moves the columns to the right of them.
    DocumentColumns(TTableInfo& table, std::size_t place, DynamicColumn& column);

    /// Whether the template cell, of that row, is written by `WriteRow`.
    bool Covers(std::size_t row, const TCellInfo& cell) const { return fRows[row].Template == &cell; }
    void WriteRow(std::size_t row, std::optional<std::size_t> rowAbove, const CellWriter& writer,
                  const FillContext& context) const;

private:
    struct Row {
        /// Null when the row is dropped, or when its cells are merged otherwise here.
        const TCellInfo* Template = nullptr;
        std::vector<DocxCell> Cells;
    };

    void FindTemplateCells(const TTableInfo& table);
    void FindMergeable();
    std::vector<double> Widths() const;
    std::vector<TParserStrList> Contents(const TCellInfo& cell) const;

    DynamicColumn& fColumn;
    std::vector<Row> fRows;
    /// In twips, as each column was measured for its lines before the table was fitted to the page.
    std::vector<int> fMeasured;
    bool fHasNotes = false;
};

/// Lets the first column make the table as wide as a portrait page's text, or the section's own text where that is
/// narrower. When that would leave it too narrow, turns the section to landscape and fits the table to its text in the
/// same way, or, where even that leaves too little, by narrowing the widest of the other columns. `section` is the one
/// that holds the table.
void FitToPage(DocxTable& table, DocxSection section);

}  // namespace tavolin
