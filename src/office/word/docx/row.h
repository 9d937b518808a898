#pragma once

#include <vector>

#include "office/word/docx/cell.h"

namespace tavolin {

/// A handle to a table row of a `WordDocument`.
class DocxRow {
public:
    explicit DocxRow(pugi::xml_node node) : fNode(node) {}

    /// Cells merged across columns count once; a cell merged across rows has a cell in each of them.
    std::vector<DocxCell> Cells() const;

    /// Adds an empty row of the same cells and formats below this one.
    DocxRow InsertBelow();
    /// Lets the cell `first` cover those up to and including `last`, which are removed with their content.
    void MergeCells(std::size_t first, std::size_t last);
    /// Removes the row, and the table with its last row. Handles to other rows stay good.
    void Delete();

    /// Keeps the row whole and on the page of the next one. Clearing its cells does not undo that.
    void KeepWithNext();
    /// Repeats the row at the top of each page; only a table's first rows can.
    void RepeatAsHead();

    pugi::xml_node Node() const { return fNode; }

private:
    pugi::xml_node fNode;
};

/// Appends to `parent` an empty cell in the format of `model`.
DocxCell AppendCellLike(pugi::xml_node parent, const DocxCell& model);

}  // namespace tavolin
