#include "office/word/tables/table_processing.h"

#include <algorithm>
#include <ranges>

#include "core/encoding.h"
#include "office/word/docx/markup.h"
#include "office/word/docx/word_document.h"
#include "office/word/fill_context.h"
#include "office/word/tables/document_columns.h"
#include "office/word/tables/row_selection.h"
#include "office/word/tables/value_passes.h"

namespace tavolin {

namespace {

/// Writes the values of one table.
class TableWriter {
public:
    TableWriter(TTableInfo& table, WordDocument& document, const FillContext& context)
        : fTable(table), fDocument(document), fContext(context), fWriter(document.Styles(), context) {}

    void Write();

private:
    void AddColumns();
    void WriteOrdinaryCells(std::size_t row, std::optional<std::size_t> rowAbove);

    /// Calls `write` with each row that is printed, and the one above it.
    template <typename Write>
    void ForEachPrintedRow(std::string_view step, Write write) {
        std::optional<std::size_t> above;
        for (std::size_t row = 0; row < fTable.Rows.size() && !fContext.Status.IsAborted(); ++row) {
            EnterRow(fContext.Status, row, step, 1);
            if (fTable.Rows[row].IsDropped()) continue;
            write(row, above);
            above = row;
        }
    }

    TTableInfo& fTable;
    WordDocument& fDocument;
    const FillContext& fContext;
    const CellWriter fWriter;
    std::vector<DocumentColumns> fColumns;
};

void TableWriter::Write() {
    // Tab stops depend on the widths, so the columns come first.
    AddColumns();
    ForEachPrintedRow("Indsætter variabelværdier"_dk, [&](auto row, auto above) { WriteOrdinaryCells(row, above); });
    for (const DocumentColumns& columns : fColumns) {
        ForEachPrintedRow("Indsætter dynamiske søjleværdier"_dk,
                          [&](auto row, auto above) { columns.WriteRow(row, above, fWriter, fContext); });
    }
}

void TableWriter::AddColumns() {
    for (auto& [place, column] : fTable.DynamicColumns | std::views::reverse)
        fColumns.emplace_back(fTable, place, column);
    if (fTable.HasDynamic) FitToPage(fTable.Table, DocxSection(SectionAt(fDocument.Body(), fTable.Table.Node())));
}

void TableWriter::WriteOrdinaryCells(std::size_t row, std::optional<std::size_t> rowAbove) {
    TableRow& own = fTable.Rows[row];
    for (std::size_t column = 0; column < own.Cells.size(); ++column) {
        const TCellInfo& cell = own.Cells[column];
        if (row == 0 && cell.Heading) own.Row.RepeatAsHead();
        if (std::ranges::any_of(fColumns, [&](const DocumentColumns& each) { return each.Covers(row, cell); }))
            continue;

        CellTarget target{.Cell = cell.Cell};
        if (rowAbove && column < fTable.Rows[*rowAbove].Cells.size())
            target.Above = fTable.Rows[*rowAbove].Cells[column].Cell;
        // Merged cells can leave a dynamic cell without columns; it then has a line for each document.
        TParserStrList lines = ShownLines(cell, cell.Values.front());
        for (const TableValue& value : cell.Values | std::views::drop(1))
            std::ranges::copy(ShownLines(cell, value), std::back_inserter(lines));
        fWriter.SetCellValue(target, cell, lines);
    }
}

void RunPhases(WordDocument& document, const FillContext& context) {
    PrintoutStatus& status = context.Status;
    std::vector<TTableInfo> tables;
    for (DocxTable table : document.Tables()) {
        table.RemoveBorders();
        tables.emplace_back(table);
    }
    const auto firstToLast = std::views::iota(std::size_t{0}, tables.size());
    const auto forEachTable = [&](auto order, auto phase) {
        for (const std::size_t index : order) {
            if (status.IsAborted()) return;
            status.CurTable = index;
            status.CurRow = status.CurColumn = std::nullopt;
            status.ShowTableProgress(tables[index].Title);
            phase(tables[index]);
        }
    };

    forEachTable(firstToLast, [&](TTableInfo& table) { FindValues(table, context); });
    forEachTable(firstToLast, [&](TTableInfo& table) {
        status.TemplateName = table.Title;
        SelectRows(table, document, context);
    });
    forEachTable(firstToLast, [&](TTableInfo& table) { TableWriter(table, document, context).Write(); });
    forEachTable(firstToLast | std::views::reverse, [&](TTableInfo& table) {
        status.TemplateName = table.Title;
        DeleteRows(table, context);
    });
}

}  // namespace

void ProcessTables(WordDocument& document, const FillContext& context) {
    context.Parser.ClearNotes();
    context.Status.RunStep("TWordPrintoutImpl::ProcessTables", [&] { RunPhases(document, context); });
    context.Status.LeaveTemplate();
}

}  // namespace tavolin
