#include "office/word/docx/row.h"

#include "office/word/docx/markup.h"
#include "office/word/docx/table_grid.h"

namespace tavolin {

namespace {

pugi::xml_node VerticalMerge(pugi::xml_node cell) {
    return cell.child("w:tcPr").child("w:vMerge");
}

/// The row that follows in the same table, in or out of a content control.
pugi::xml_node NextRow(pugi::xml_node row) {
    for (pugi::xml_node node = row; !Is(node, "w:tbl"); node = node.parent()) {
        for (pugi::xml_node next = node.next_sibling(); next; next = next.next_sibling()) {
            if (Is(next, "w:tr")) return next;
            if (const auto wrapped = Members(next, "w:tr"); !wrapped.empty()) return wrapped.front();
        }
    }
    return {};
}

/// A cell merged across rows lives in its top row; when that goes, the next row takes it over.
void HandDownMergedCells(pugi::xml_node row, pugi::xml_node next) {
    for (const CellSpan& span : RowSpans(row)) {
        if (Value(VerticalMerge(span.Node)) != "restart") continue;
        for (const CellSpan& below : RowSpans(next)) {
            const pugi::xml_node merge = VerticalMerge(below.Node);
            if (below.Begin == span.Begin && merge && Value(merge) != "restart") {
                below.Node.parent().insert_move_before(span.Node, below.Node);
                Remove(below.Node);
            }
        }
    }
}

}  // namespace

std::vector<DocxCell> DocxRow::Cells() const {
    const std::vector<pugi::xml_node> nodes = Members(fNode, "w:tc");
    return {nodes.begin(), nodes.end()};
}

DocxRow DocxRow::InsertBelow() {
    const pugi::xml_node row = fNode.parent().insert_child_after("w:tr", fNode);
    CopyProperties(fNode.child("w:tblPrEx"), row);
    CopyProperties(fNode.child("w:trPr"), row).remove_child("w:tblHeader");
    for (const DocxCell& cell : Cells()) VerticalMerge(AppendCellLike(row, cell).Node()).remove_attributes();
    return DocxRow(row);
}

void DocxRow::MergeCells(std::size_t first, std::size_t last) {
    const std::vector<CellSpan> spans = RowSpans(fNode);
    const CellSpan merged{spans.at(first).Node, spans.at(first).Begin, spans.at(last).End};
    if (last <= first) return;
    for (std::size_t index = first + 1; index <= last; ++index) Remove(spans[index].Node);
    SetColumnCount(merged.Node, "gridSpan", merged.End - merged.Begin);
    SetWidth(Property(merged.Node, "tcW"), SpanWidth(GridWidths(Enclosing(fNode, "w:tbl")), merged));
}

void DocxRow::Delete() {
    const pugi::xml_node table = Enclosing(fNode, "w:tbl");
    HandDownMergedCells(fNode, NextRow(fNode));
    Remove(fNode);
    if (!table.find_node([](pugi::xml_node node) { return Is(node, "w:tr"); })) Remove(table);
}

void DocxRow::KeepWithNext() {
    Property(fNode, "cantSplit").remove_attributes();
    for (const pugi::xml_node cell : Members(fNode, "w:tc")) {
        for (const pugi::xml_node paragraph : Members(cell, "w:p")) Property(paragraph, "keepNext").remove_attributes();
    }
}

void DocxRow::RepeatAsHead() {
    Property(fNode, "tblHeader").remove_attributes();
}

DocxCell AppendCellLike(pugi::xml_node parent, const DocxCell& model) {
    // Clearing a full copy finds the format of the model's text; only properties without ids may outlive it.
    DocxCell scratch(parent.append_copy(model.Node()));
    scratch.Clear();
    pugi::xml_node cell = parent.append_child("w:tc");
    CopyProperties(scratch.Node().child("w:tcPr"), cell);
    CopyProperties(scratch.Node().child("w:p").child("w:pPr"), cell.append_child("w:p"));
    Remove(scratch.Node());
    return DocxCell(cell);
}

}  // namespace tavolin
