#include "office/word/docx/table_grid.h"

#include <algorithm>
#include <numeric>

#include "office/ooxml/xml.h"
#include "office/word/docx/markup.h"

namespace tavolin {

namespace {

/// Keep the sums of a damaged file's numbers in range.
constexpr int kMaxColumnCount = 1000;
constexpr int kMaxColumnWidth = 31680;

std::size_t ColumnCount(pugi::xml_node element, int least) {
    return static_cast<std::size_t>(std::clamp(element.attribute("w:val").as_int(), least, kMaxColumnCount));
}

}  // namespace

std::vector<CellSpan> RowSpans(pugi::xml_node row) {
    std::vector<CellSpan> spans;
    std::size_t column = ColumnCount(row.child("w:trPr").child("w:gridBefore"), 0);
    for (const pugi::xml_node cell : Members(row, "w:tc")) {
        spans.push_back({cell, column, column + ColumnCount(cell.child("w:tcPr").child("w:gridSpan"), 1)});
        column = spans.back().End;
    }
    return spans;
}

CellSpan SpanOf(pugi::xml_node cell) {
    const std::vector<CellSpan> spans = RowSpans(Enclosing(cell, "w:tr"));
    return *std::ranges::find(spans, cell, &CellSpan::Node);
}

void LeaveContentControl(pugi::xml_node cell) {
    while (Is(cell.parent(), "w:sdtContent") && Is(cell.parent().parent(), "w:sdt")) {
        pugi::xml_node control = cell.parent().parent();
        control.parent().insert_move_before(cell.parent(), control);
        Remove(control);
        Dissolve(cell.parent());
    }
}

void SetColumnCount(pugi::xml_node owner, const char* property, std::size_t count) {
    SetValue(Property(owner, property), static_cast<int>(count));
}

std::vector<int> GridWidths(pugi::xml_node table) {
    std::vector<int> widths;
    for (const pugi::xml_node column : table.child("w:tblGrid").children("w:gridCol"))
        widths.push_back(std::clamp(column.attribute("w:w").as_int(), 0, kMaxColumnWidth));
    return widths;
}

int SpanWidth(std::span<const int> widths, const CellSpan& span) {
    const auto at = [&](std::size_t column) {
        return widths.begin() + static_cast<std::ptrdiff_t>(std::min(column, widths.size()));
    };
    return std::accumulate(at(span.Begin), at(span.End), 0);
}

void SetGridWidths(pugi::xml_node table, std::span<const int> widths) {
    table.remove_child("w:tblGrid");
    pugi::xml_node grid = table.insert_child_after("w:tblGrid", Properties(table));
    for (const int width : widths) grid.append_child("w:gridCol").append_attribute("w:w") = width;

    SetWidth(Property(table, "tblW"), std::accumulate(widths.begin(), widths.end(), 0));
    for (const pugi::xml_node row : Members(table, "w:tr")) {
        pugi::xml_node properties = row.child("w:trPr");
        properties.remove_child("w:wBefore");
        properties.remove_child("w:wAfter");
        for (const CellSpan& span : RowSpans(row)) SetWidth(Property(span.Node, "tcW"), SpanWidth(widths, span));
    }
}

void SetWidth(pugi::xml_node widthElement, int twips) {
    EnsureAttribute(widthElement, "w:w") = twips;
    EnsureAttribute(widthElement, "w:type") = "dxa";
}

}  // namespace tavolin
