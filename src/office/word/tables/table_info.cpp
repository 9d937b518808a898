#include "office/word/tables/table_info.h"

#include <cmath>

#include "core/encoding.h"
#include "office/word/printout_status.h"

namespace tavolin {

TTableInfo::TTableInfo(DocxTable table) : Table(table) {
    const std::vector<DocxRow> rows = table.Rows();
    Rows.reserve(rows.size());
    for (const DocxRow& row : rows) {
        const std::vector<DocxCell> cells = row.Cells();
        std::vector<TCellInfo>& records = Rows.emplace_back(TableRow{.Row = row}).Cells;
        records.reserve(cells.size());
        int position = 0;
        for (const DocxCell& cell : cells) {
            records.push_back({{}, cell, cell.Text(), position});
            position = static_cast<int>(std::lround(position + cell.Width() + 1));
        }
    }
}

DynamicColumn& TTableInfo::GetColumnSlots(const DocxCell& cell, std::size_t documentCount,
                                          const PrintoutStatus& status) {
    constexpr std::size_t kSlotCount = 26;
    const std::size_t place = cell.Column();
    if (const auto known = DynamicColumns.find(place); known != DynamicColumns.end()) return known->second;
    if ((DynamicColumns.size() + 1) * documentCount > kSlotCount)
        status.RaiseTemplateError("For mange søjler i tabel (Max = 25)"_dk);
    return DynamicColumns.emplace(place, DynamicColumn{cell, std::vector<ColumnSlot>(documentCount)}).first->second;
}

void EnterRow(PrintoutStatus& status, std::size_t row, std::string_view step, std::size_t interval) {
    status.CurRow = row;
    if ((row + 1) % interval == 0) status.ShowStepProgress(row + 1, step, "række"_dk);
}

}  // namespace tavolin
