#include "office/word/tables/document_columns.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "core/decimal_rounding.h"
#include "core/number_text.h"
#include "core/text.h"
#include "eval/value_chain.h"
#include "office/word/docx/markup.h"
#include "office/word/docx/section.h"
#include "office/word/fill_context.h"

namespace tavolin {

namespace {

/// In points. The width of a period table on a portrait page: the text of the year's templates, an A4 page of
/// 595,3 points less margins of 86,65 on either side.
constexpr double kTableWidth = 422;
/// In points. The least width that fitting leaves the first column, which holds the rows' names: a table that would
/// need it narrower turns its page to landscape instead.
constexpr double kNarrowestFirstColumn = 101;

/// The template column is taken to hold this many characters.
constexpr int kTemplateCharacters = 10;
constexpr int kNoteCharacters = 4;

bool LiabilitiesDiffer(const TableValue& left, const TableValue& right) {
    return !left.TaxLiabilityText.empty() && !right.TaxLiabilityText.empty() &&
           left.TaxLiabilityText != right.TaxLiabilityText;
}

TParserStrList TotalOf(const TCellInfo& cell) {
    if (cell.ColumnText == "-") return {};
    if (!cell.ColumnText.empty()) return {{cell.ColumnText, nullptr}};
    DecimalReal total;
    for (const TableValue& value : cell.Values) {
        if (cell.Hidden || !value.Number()) return {};
        total += *value.Number();
    }
    const TableValue& first = cell.Values.front();
    return {first.LineWith(total)};
}

/// Lets the first column make the table `width` wide. False, without a change, when that leaves it too narrow.
bool FitByFirstColumn(DocxTable& table, double width) {
    std::vector<double> widths = table.ColumnWidths();
    widths.front() += width - std::accumulate(widths.begin(), widths.end(), 0.0);
    // In twips, as the file holds it, so that rounding in the sum cannot decide a width at the very edge.
    if (ToTwips(widths.front()) < ToTwips(kNarrowestFirstColumn)) return false;
    table.SetColumnWidths(widths);
    return true;
}

/// For too many periods even for landscape: the first column keeps its least width and the widest of the others give
/// way, down to one width, so that every figure stays on the page. A column that is narrower than that, such as a
/// total sized for its longest figure, keeps its width. In whole twips, rounded down, so that the table stays within
/// `width`.
void NarrowWidestColumns(DocxTable& table, double width) {
    std::vector<double> widths = table.ColumnWidths();
    widths.front() = kNarrowestFirstColumn;
    std::vector<int> others;
    for (const double other : widths | std::views::drop(1)) others.push_back(ToTwips(other));
    std::ranges::sort(others);
    int room = ToTwips(width) - ToTwips(kNarrowestFirstColumn);
    int level = others.empty() ? 0 : others.back();
    for (std::size_t index = 0; index < others.size(); ++index) {
        const int left = static_cast<int>(others.size() - index);
        if (others[index] * left > room) {
            level = room / left;
            break;
        }
        room -= others[index];
    }
    for (double& other : widths | std::views::drop(1)) other = ToPoints(std::min(ToTwips(other), level));
    table.SetColumnWidths(widths);
}

}  // namespace

DocumentColumns::DocumentColumns(TTableInfo& table, std::size_t place, DynamicColumn& column) : fColumn(column) {
    FindTemplateCells(table);
    FindMergeable();
    const std::vector<double> own = Widths();
    for (const double width : own) fMeasured.push_back(ToTwips(width));
    const std::size_t before = fHasNotes ? 1 : 0;
    const std::size_t spanned = column.Model.ColumnCount();
    std::vector<std::vector<DocxCell>> cells = table.Table.InsertColumns(column.Model, before, own.size() - before - 1);
    for (std::size_t row = 0; row < fRows.size(); ++row) fRows[row].Cells = std::move(cells[row]);

    // The template cell may cover several columns of the grid, which then share its new width.
    std::vector<double> widths = table.Table.ColumnWidths();
    auto next = widths.begin() + static_cast<std::ptrdiff_t>(place);
    for (std::size_t index = 0; index < own.size(); ++index) {
        const std::size_t count = index == before ? spanned : 1;
        next = std::fill_n(next, count, own[index] / static_cast<double>(count));
    }
    table.Table.SetColumnWidths(widths);
}

void DocumentColumns::FindTemplateCells(const TTableInfo& table) {
    const std::size_t place = fColumn.Model.Column();
    for (const TableRow& row : table.Rows) {
        const auto cell = std::ranges::find(row.Cells, place, [](const TCellInfo& each) { return each.Cell.Column(); });
        const bool fits = cell != row.Cells.end() && cell->Cell.ColumnCount() == fColumn.Model.ColumnCount();
        fRows.push_back({.Template = fits && !row.IsDropped() ? &*cell : nullptr});
        fHasNotes = fHasNotes || (fRows.back().Template && FirstNoteInChain(cell->Values));
    }
}

void DocumentColumns::FindMergeable() {
    fColumn.Slots.back().Mergeable = false;
    for (const Row& row : fRows) {
        if (!row.Template || !row.Template->PerDocument) continue;
        const std::vector<TableValue>& values = row.Template->Values;
        for (std::size_t document = 0; document + 1 < values.size(); ++document) {
            if (!values[document].Number() || LiabilitiesDiffer(values[document], values[document + 1]))
                fColumn.Slots[document].Mergeable = false;
        }
    }
}

std::vector<double> DocumentColumns::Widths() const {
    // The template column's own width, however wide: the table is fitted to the page only once all are in.
    const int templateWidth = static_cast<int>(fColumn.Model.Width());
    const auto widthFor = [&](int characters) {
        return RoundUpLineWidth(templateWidth * (characters + 1) / kTemplateCharacters);
    };
    std::vector<double> widths;
    const int noteWidth = templateWidth * kNoteCharacters / kTemplateCharacters;
    if (fHasNotes) widths.push_back(noteWidth);
    for (const ColumnSlot& slot : fColumn.Slots) {
        if (!slot.Mergeable) widths.push_back(widthFor(WidthWithSeparators(slot.MaxLineLength)));
    }
    if (!fColumn.HasColumnText) return widths;

    std::size_t longest = 0;
    for (const Row& row : fRows) {
        if (!row.Template) continue;
        for (const OutputLine& line : TotalOf(*row.Template))
            longest = std::max(longest, Trim(PlainText(DecodeLine(line.Text))).size());
    }
    widths.push_back(widthFor(static_cast<int>(longest)));
    return widths;
}

/// The lines of each document column that the cell has something for.
std::vector<TParserStrList> DocumentColumns::Contents(const TCellInfo& cell) const {
    if (!cell.PerDocument) return {ShownLines(cell, cell.Values.front())};
    std::vector<TParserStrList> columns;
    // A number shown is read as its text; a text may hold more decimals than the column shows.
    DecimalReal carried;
    bool merged = false;
    for (std::size_t document = 0; document < cell.Values.size(); ++document) {
        const TableValue& value = cell.Values[document];
        if (fColumn.Slots[document].Mergeable) {
            carried += value.Number().value();
            merged = true;
            continue;
        }
        TParserStrList& lines = columns.emplace_back(ShownLines(cell, value));
        if (merged && value.Number() && !lines.empty()) {
            lines.back() = value.LineWith(carried + AsRead(*value.Number()));
        }
        carried = {};
        merged = false;
    }
    return columns;
}

void DocumentColumns::WriteRow(std::size_t row, std::optional<std::size_t> rowAbove, const CellWriter& writer,
                               const FillContext& context) const {
    if (!fRows[row].Template) return;
    const TCellInfo& cell = *fRows[row].Template;
    std::vector<DocxCell> cells = fRows[row].Cells;
    const std::size_t first = fHasNotes ? 1 : 0;
    if (TNoteInfo* note = FirstNoteInChain(cell.Values); note && !cell.Hidden)
        cells.front().SetText(std::to_string(context.Memory.NumberOf(*note)));

    std::vector<TParserStrList> contents = Contents(cell);
    contents.resize(cells.size() - first);
    if (fColumn.HasColumnText) contents.back() = TotalOf(cell);
    for (std::size_t index = first; index < cells.size(); ++index) {
        CellTarget target{
            .Cell = cells[index], .HasNotesColumn = true, .Narrowed = ToTwips(cells[index].Width()) < fMeasured[index]};
        if (rowAbove && !fRows[*rowAbove].Cells.empty()) target.Above = fRows[*rowAbove].Cells[index];
        writer.SetCellValue(target, cell, contents[index - first]);
    }
}

void FitToPage(DocxTable& table, DocxSection section) {
    // A page with wider margins than the year's templates', such as an office's letter-head gives, is measured too.
    if (FitByFirstColumn(table, std::min(kTableWidth, section.UsableWidth()))) return;
    section.SetLandscape();
    const double width = section.UsableWidth();
    if (!FitByFirstColumn(table, width)) NarrowWidestColumns(table, width);
}

}  // namespace tavolin
