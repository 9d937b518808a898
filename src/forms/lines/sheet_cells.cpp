#include "forms/lines/sheet_cells.h"

#include <algorithm>
#include <map>

#include "forms/fields/field.h"
#include "forms/lines/line_list.h"

namespace tavolin {

std::vector<std::vector<SheetCell>> SheetCells(const TLineList& lines) {
    struct RowCell {
        std::size_t Row;
        SheetCell Cell;
    };
    std::map<int, std::vector<RowCell>> byPosition;
    for (std::size_t row = 0; row < lines.Rows().size(); ++row) {
        for (const TLineText& item : lines.Rows()[row].Items) {
            if (!item.Text.empty()) byPosition[item.StartColumn].push_back({row, {.Text = item.Text}});
        }
        for (TTavoField* field : lines.Rows()[row].Fields) {
            byPosition[field->Column() - 1].push_back({row, {.Field = field}});
        }
    }

    std::vector<std::vector<SheetCell>> rows(lines.Rows().size());
    const auto firstFree = [&](std::size_t row) { return rows[row].empty() ? 1 : rows[row].back().Column + 1; };
    int column = 1;
    for (auto& [position, cells] : byPosition) {
        for (const RowCell& each : cells) column = std::max(column, firstFree(each.Row));
        for (RowCell& each : cells) {
            each.Cell.Column = std::max(column, firstFree(each.Row));
            rows[each.Row].push_back(each.Cell);
        }
    }
    return rows;
}

}  // namespace tavolin
