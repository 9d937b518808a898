#include "office/word/docx/table.h"

#include <algorithm>

#include "office/word/docx/markup.h"
#include "office/word/docx/table_grid.h"

namespace tavolin {

namespace {

/// Surrounds a cell with empty ones that cover one column each.
std::vector<DocxCell> SurroundCell(pugi::xml_node own, std::size_t before, std::size_t after) {
    LeaveContentControl(own);
    pugi::xml_node parent = own.parent();
    std::vector<DocxCell> cells;
    for (std::size_t index = 0; index <= before + after; ++index) {
        if (index == before) {
            cells.emplace_back(own);
            continue;
        }
        const pugi::xml_node cell = AppendCellLike(parent, DocxCell(own)).Node();
        cell.child("w:tcPr").remove_child("w:gridSpan");
        cells.emplace_back(index < before ? parent.insert_move_before(cell, own)
                                          : parent.insert_move_after(cell, cells.back().Node()));
    }
    return cells;
}

/// Makes room in a row for `count` columns next to `column`, without adding cells.
void Widen(pugi::xml_node row, const std::vector<CellSpan>& spans, std::size_t column, std::size_t count) {
    if (spans.empty() || count == 0) return;
    const auto grow = [count](pugi::xml_node owner, const char* property, unsigned absent) {
        SetColumnCount(owner, property, Property(owner, property).attribute("w:val").as_uint(absent) + count);
    };
    const auto covering = std::ranges::find_if(spans, [&](const CellSpan& span) { return column < span.End; });
    if (column < spans.front().Begin)
        grow(row, "gridBefore", 0);
    else if (covering == spans.end())
        grow(row, "gridAfter", 0);
    else
        grow(covering->Node, "gridSpan", 1);
}

}  // namespace

std::vector<DocxRow> DocxTable::Rows() const {
    const std::vector<pugi::xml_node> nodes = Members(fNode, "w:tr");
    return {nodes.begin(), nodes.end()};
}

void DocxTable::RemoveBorders() {
    // Saying "none" also overrules the table's style.
    pugi::xml_node borders = Property(fNode, "tblBorders");
    borders.remove_children();
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
        SetValue(borders.append_child(side), "none");

    for (const pugi::xml_node row : Members(fNode, "w:tr")) {
        row.child("w:tblPrEx").remove_child("w:tblBorders");
        for (const pugi::xml_node cell : Members(row, "w:tc")) cell.child("w:tcPr").remove_child("w:tcBorders");
    }
}

std::vector<double> DocxTable::ColumnWidths() const {
    std::vector<double> widths;
    std::ranges::transform(GridWidths(fNode), std::back_inserter(widths), ToPoints);
    // Files that Word did not write may leave the grid out.
    for (const pugi::xml_node row : Members(fNode, "w:tr")) {
        for (const CellSpan& span : RowSpans(row)) {
            if (span.End > widths.size())
                widths.resize(span.End, DocxCell(span.Node).Width() / static_cast<double>(span.End - span.Begin));
        }
    }
    return widths;
}

void DocxTable::SetColumnWidths(std::span<const double> widths) {
    std::vector<int> twips;
    for (const double width : widths) twips.push_back(std::max(ToTwips(width), 0));
    SetGridWidths(fNode, twips);
}

void DocxTable::SetPreferredWidth(double width) {
    SetWidth(Property(fNode, "tblW"), ToTwips(width));
}

std::vector<std::vector<DocxCell>> DocxTable::InsertColumns(const DocxCell& model, std::size_t before,
                                                            std::size_t after) {
    const CellSpan place = SpanOf(model.Node());
    std::vector<double> widths = ColumnWidths();
    widths.insert(widths.begin() + static_cast<std::ptrdiff_t>(place.End), after, model.Width());
    widths.insert(widths.begin() + static_cast<std::ptrdiff_t>(place.Begin), before, model.Width());

    std::vector<std::vector<DocxCell>> cells;
    for (const pugi::xml_node row : Members(fNode, "w:tr")) {
        const std::vector<CellSpan> spans = RowSpans(row);
        const auto own = std::ranges::find(spans, place.Begin, &CellSpan::Begin);
        if (own != spans.end() && own->End == place.End) {
            cells.push_back(SurroundCell(own->Node, before, after));
        } else {
            Widen(row, spans, place.Begin, before);
            Widen(row, spans, place.End - 1, after);
            cells.emplace_back();
        }
    }
    SetColumnWidths(widths);
    return cells;
}

DocxTable BuildPlainTable(pugi::xml_node node, std::size_t rowCount, std::span<const double> columnWidths) {
    Property(node, "tblLayout").append_attribute("w:type") = "fixed";
    for (const char* side : {"w:left", "w:right"}) SetWidth(Property(node, "tblCellMar").append_child(side), 0);
    for (std::size_t index = 0; index < rowCount; ++index) {
        pugi::xml_node row = node.append_child("w:tr");
        for (std::size_t column = 0; column < columnWidths.size(); ++column)
            row.append_child("w:tc").append_child("w:p");
    }
    DocxTable table(node);
    table.RemoveBorders();
    table.SetColumnWidths(columnWidths);
    return table;
}

}  // namespace tavolin
