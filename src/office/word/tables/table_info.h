#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "office/word/docx/table.h"
#include "office/word/tables/table_value.h"

// A template table as its codes describe it.

namespace tavolin {

class PrintoutStatus;

enum class BlockCode { None, DroppedStart, KeptStart, End };
enum class RowStatus { Undecided, Keep, Drop };

/// What one scan of a cell's text finds.
struct CellCodes {
    /// One value, or one per document once a dynamic cell has had a "#J" or a "#V".
    std::vector<TableValue> Values;
    bool PerDocument = false;

    bool Dynamic = false;                          ///< "#Z"
    bool Hidden = false;                           ///< "#I"
    BlockCode BlockState = BlockCode::None;        ///< "#B", "#BE"
    RowStatus RowSuppress = RowStatus::Undecided;  ///< "#S"
    std::string ColumnText;                        ///< "#G"
    std::optional<std::string> Heading;            ///< "#U"
    std::optional<int> TabOffset;                  ///< "#KC"
    /// "#P": the numbers of the cell's style, of one that takes its place, and of one for the cell above. 0 is none.
    int StyleA = 0;
    int StyleB = 0;
    int StyleC = 0;
};

struct TCellInfo : CellCodes {
    DocxCell Cell;
    std::string CellText;
    /// The cell's left edge in its row, in points.
    int CellPos = 0;
    /// Until a scan has reached the end of the text, the cell's values are not to be used.
    bool Waiting = true;
};

struct TableRow {
    DocxRow Row;
    std::vector<TCellInfo> Cells;
    RowStatus Status = RowStatus::Undecided;
    /// The first and the last row of an outermost block; a kept block also ends where it starts.
    bool BlockStart = false;
    bool BlockEnd = false;

    bool IsDropped() const { return Status == RowStatus::Drop; }
};

/// What a dynamic column knows of one document's values.
struct ColumnSlot {
    int MaxLineLength = 0;
    /// The values need no column: they are added to those of the next document.
    bool Mergeable = true;
};

/// A template column that becomes one column per document.
struct DynamicColumn {
    /// The first cell that asked for it.
    DocxCell Model;
    std::vector<ColumnSlot> Slots;
    /// A total column follows.
    bool HasColumnText = false;
};

struct TTableInfo {
    explicit TTableInfo(DocxTable table);

    /// The cell's column with a slot per document, made when it is first asked for. Raises when slots run out.
    DynamicColumn& GetColumnSlots(const DocxCell& cell, std::size_t documentCount, const PrintoutStatus& status);

    DocxTable Table;
    std::vector<TableRow> Rows;
    std::string Title;
    bool HasDynamic = false;
    /// By their place in the table's grid.
    std::map<std::size_t, DynamicColumn> DynamicColumns;
};

/// Makes the row the current one, and names it on the progress window: with `interval` 10, only rows 10, 20 and so on.
void EnterRow(PrintoutStatus& status, std::size_t row, std::string_view step, std::size_t interval = 10);

}  // namespace tavolin
