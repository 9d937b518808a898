#include "office/word/tables/row_selection.h"

#include <algorithm>
#include <span>

#include "core/encoding.h"
#include "eval/value_chain.h"
#include "office/word/docx/bookmarks.h"
#include "office/word/fill_context.h"
#include "office/word/tables/table_info.h"

namespace tavolin {

namespace {

constexpr std::string_view kUnbalanced = "Blok start og blok slut balancerer ikke";

/// Keeping outweighs dropping, and either outweighs no decision.
RowStatus Combine(RowStatus left, RowStatus right) {
    return left == RowStatus::Keep || right == RowStatus::Undecided ? left : right;
}

/// Follows the block codes through the rows of a table.
class BlockWalk {
public:
    explicit BlockWalk(PrintoutStatus& status) : fStatus(status) {}

    void ReadRow(TableRow& row);
    bool IsInBlock() const { return !fDropped.empty(); }

private:
    bool Pass(BlockCode code, TableRow& row);
    bool IsInDroppedBlock() const { return IsInBlock() && fDropped.back(); }

    PrintoutStatus& fStatus;
    /// For each open block, the outermost first.
    std::vector<bool> fDropped;
};

void BlockWalk::ReadRow(TableRow& row) {
    for (std::size_t column = 0; column < row.Cells.size(); ++column) {
        fStatus.CurColumn = column;
        const TCellInfo& cell = row.Cells[column];
        const bool dropped = Pass(cell.BlockState, row);
        if (FirstNoteInChain(cell.Values))
            row.Status = RowStatus::Keep;
        else
            row.Status = dropped ? RowStatus::Drop : Combine(row.Status, cell.RowSuppress);
    }
    fStatus.CurColumn.reset();
}

/// Tells whether the cell with this code lies in a dropped block, which takes in the cells that start and end it.
bool BlockWalk::Pass(BlockCode code, TableRow& row) {
    if (code == BlockCode::End) {
        if (!IsInBlock()) fStatus.RaiseTemplateError(kUnbalanced);
        const bool dropped = IsInDroppedBlock();
        fDropped.pop_back();
        row.BlockEnd = !IsInBlock();
        return dropped;
    }
    if (code != BlockCode::None) {
        row.BlockStart = !IsInBlock();
        row.BlockEnd = row.BlockStart && code == BlockCode::KeptStart;
        fDropped.push_back(code == BlockCode::DroppedStart || IsInDroppedBlock());
    }
    return IsInDroppedBlock();
}

void FindBlocks(TTableInfo& table, WordDocument& document, const FillContext& context) {
    PrintoutStatus& status = context.Status;
    BlockWalk blocks(status);
    for (std::size_t index = 0; index < table.Rows.size(); ++index) {
        EnterRow(status, index, "Finder blokke der ikke skal udskrives");
        if (status.IsAborted()) return;
        TableRow& row = table.Rows[index];
        blocks.ReadRow(row);
        if (row.BlockStart || row.BlockEnd)
            AddBookmark(document, "BB" + std::to_string(context.Memory.BookmarkCounter++), row.Row);
    }
    status.CurRow.reset();
    if (blocks.IsInBlock()) status.RaiseTemplateError(kUnbalanced);
}

/// The rows up to and including the first that ends a block.
std::span<TableRow> UpToBlockEnd(std::span<TableRow> rows) {
    const auto last = std::ranges::find(rows, true, &TableRow::BlockEnd);
    return last == rows.end() ? rows : std::span(rows.begin(), last + 1);
}

/// The rows of a block that have no say of their own follow the others.
void SpreadStatus(TTableInfo& table, PrintoutStatus& status) {
    for (std::size_t index = 0; index < table.Rows.size() && !status.IsAborted(); ++index) {
        EnterRow(status, index, "Finder rækker der ikke skal udskrives"_dk);
        if (!table.Rows[index].BlockStart) continue;
        const std::span<TableRow> block = UpToBlockEnd(std::span(table.Rows).subspan(index));
        RowStatus common = RowStatus::Undecided;
        for (const TableRow& row : block) common = Combine(common, row.Status);
        for (TableRow& row : block) {
            if (row.Status == RowStatus::Undecided) row.Status = common;
        }
    }
}

void KeepBlocksTogether(std::span<TableRow> rows) {
    for (std::size_t first = 0; first < rows.size(); ++first) {
        if (!rows[first].BlockStart || !rows[first].BlockEnd) continue;
        TableRow* previous = nullptr;
        for (TableRow& row : rows.subspan(first, 1 + UpToBlockEnd(rows.subspan(first + 1)).size())) {
            if (row.IsDropped()) continue;
            if (previous) previous->Row.KeepWithNext();
            previous = &row;
        }
    }
}

}  // namespace

void SelectRows(TTableInfo& table, WordDocument& document, const FillContext& context) {
    FindBlocks(table, document, context);
    SpreadStatus(table, context.Status);
}

void DeleteRows(TTableInfo& table, const FillContext& context) {
    KeepBlocksTogether(table.Rows);
    for (std::size_t index = table.Rows.size(); index-- > 0 && !context.Status.IsAborted();) {
        EnterRow(context.Status, index, "Sletter rækker der ikke skal udskrives"_dk);
        if (table.Rows[index].IsDropped()) table.Rows[index].Row.Delete();
    }
}

}  // namespace tavolin
