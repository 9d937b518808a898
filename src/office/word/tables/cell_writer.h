#pragma once

#include <optional>
#include <span>

#include "office/word/tables/table_info.h"
#include "office/word/text/tabbed_line.h"

namespace tavolin {

struct FillContext;

/// Where the lines of a template cell go.
struct CellTarget {
    DocxCell Cell;
    /// The cell above it in the nearest row that is printed.
    std::optional<DocxCell> Above;
    /// A column of its own shows the numbers of the notes.
    bool HasNotesColumn = false;
    /// The column is narrower than its lines were measured for, so that they may have to wrap.
    bool Narrowed = false;
};

/// Writes lines into cells, with the styles and the tab stops that the codes of a template cell ask for.
class CellWriter {
public:
    CellWriter(const StyleSheet& styles, const FillContext& context) : fStyles(styles), fContext(context) {}

    /// Each line becomes a paragraph, and the notes that the lines carry get their numbers.
    void SetCellValue(CellTarget target, const TCellInfo& codes, std::span<const OutputLine> lines) const;

private:
    TabbedLine LayOut(const OutputLine& line, const CellTarget& target, const TCellInfo& codes) const;
    void SetStyle(std::span<DocxParagraph> paragraphs, int number) const;

    const StyleSheet& fStyles;
    const FillContext& fContext;
};

/// What a cell shows of one of its values: its heading and that value's lines, unless it is hidden.
TParserStrList ShownLines(const TCellInfo& cell, const TableValue& value);

}  // namespace tavolin
