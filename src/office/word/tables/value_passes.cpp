#include "office/word/tables/value_passes.h"

#include <algorithm>

#include "core/encoding.h"
#include "office/word/fill_context.h"
#include "office/word/tables/cell_scanner.h"

namespace tavolin {

namespace {

struct WaitingCell {
    CellPlace Place;
    ScanResult Reason = ScanResult::ReferenceWaits;
    bool SkipWaiting = false;
};

std::vector<WaitingCell> AllCells(const TTableInfo& table) {
    std::vector<WaitingCell> cells;
    for (std::size_t row = 0; row < table.Rows.size(); ++row) {
        for (std::size_t column = 0; column < table.Rows[row].Cells.size(); ++column) cells.push_back({{row, column}});
    }
    return cells;
}

/// Leaves the cells that still wait, and tells whether any got its value.
bool RunPass(TTableInfo& table, std::vector<WaitingCell>& cells, const FillContext& context) {
    PrintoutStatus& status = context.Status;
    for (WaitingCell& cell : cells) {
        if (status.CurRow != cell.Place.Row) EnterRow(status, cell.Place.Row, "Finder variabelværdier"_dk);
        if (status.IsAborted()) break;
        cell.Reason = ScanCell(table, cell.Place, cell.SkipWaiting, context);
    }
    status.CurRow = status.CurColumn = std::nullopt;
    return std::erase_if(cells, [](const WaitingCell& cell) { return cell.Reason == ScanResult::Done; }) > 0;
}

}  // namespace

void FindValues(TTableInfo& table, const FillContext& context) {
    std::vector<WaitingCell> waiting = AllCells(table);
    while (!waiting.empty()) {
        const bool progressed = RunPass(table, waiting, context);
        if (context.Status.IsAborted()) return;
        if (progressed) continue;

        // A cell above a total may well show that total. The total then goes first, without that cell.
        const auto sum = std::ranges::find(waiting, ScanResult::SumWaits, &WaitingCell::Reason);
        if (sum == waiting.end()) context.Status.RaiseTemplateError("Cirkulær reference mellem to tabelfelter"_dk);
        sum->SkipWaiting = true;
    }
}

}  // namespace tavolin
