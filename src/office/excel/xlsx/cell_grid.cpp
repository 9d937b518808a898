#include "office/excel/xlsx/cell_grid.h"

#include "core/encoding.h"
#include "office/excel/xlsx/workbook_error.h"
#include "office/ooxml/xml.h"

namespace tavolin {

namespace {

[[noreturn]] void ThrowBadReference(pugi::xml_attribute reference) {
    throw WorkbookError("Regnearket har en ugyldig cellereference: " + FromUtf8(reference.value()));
}

int RowNumber(pugi::xml_node row, int previous) {
    const pugi::xml_attribute reference = row.attribute("r");
    const std::optional<int> number = reference ? ParseRowNumber(reference.value()) : previous + 1;
    if (!number) ThrowBadReference(reference);
    return *number;
}

int ColumnNumber(pugi::xml_node cell, int previous) {
    const pugi::xml_attribute reference = cell.attribute("r");
    if (!reference) return previous + 1;
    const std::optional<CellAddress> address = CellAddress::Parse(reference.value());
    if (!address) ThrowBadReference(reference);
    return address->Column;
}

struct Place {
    pugi::xml_node Element;  ///< Null at the end of the row.
    bool Taken = false;
};

/// The cell of the column, or else the element before which it belongs.
Place PlaceOf(pugi::xml_node row, int column) {
    int current = 0;
    for (const pugi::xml_node child : row) {
        if (LocalName(child) != "c") return {child};
        current = ColumnNumber(child, current);
        if (current >= column) return {child, current == column};
    }
    return {};
}

pugi::xml_node InsertBefore(pugi::xml_node parent, std::string_view localName, pugi::xml_node next) {
    const pugi::xml_node child = AppendChild(parent, localName);
    return next ? parent.insert_move_before(child, next) : child;
}

}  // namespace

CellGrid::CellGrid(pugi::xml_node sheet)
    : fData(Child(sheet, "sheetData")),
      fColumns(Child(sheet, "cols")),
      fDimension(Child(sheet, "dimension").attribute("ref")),
      fUsedRange(CellRange::Parse(fDimension.value())) {
    if (!fData) throw WorkbookError("Regnearket er beskadiget");
    int number = 0;
    for (const pugi::xml_node row : fData) {
        if (LocalName(row) != "row") continue;
        number = RowNumber(row, number);
        fRows.emplace_hint(fRows.end(), number, row);
    }
}

pugi::xml_node CellGrid::Find(CellAddress address) const {
    const auto row = fRows.find(address.Row);
    const Place place = row != fRows.end() ? PlaceOf(row->second, address.Column) : Place();
    return place.Taken ? place.Element : pugi::xml_node();
}

pugi::xml_node CellGrid::Ensure(CellAddress address) {
    pugi::xml_node row = EnsureRow(address.Row);
    const Place place = PlaceOf(row, address.Column);
    if (place.Taken) return place.Element;

    pugi::xml_node cell = InsertBefore(row, "c", place.Element);
    cell.append_attribute("r") = address.Format().c_str();
    if (const unsigned style = InheritedStyle(row, address.Column)) cell.append_attribute("s") = style;
    // Only a hint of which columns the row uses, and it may no longer hold.
    row.remove_attribute("spans");
    ExtendUsedRange(address);
    return cell;
}

void CellGrid::ForEachCell(const std::function<void(CellAddress, pugi::xml_node)>& visit) const {
    for (const auto& [number, row] : fRows) {
        int column = 0;
        for (const pugi::xml_node cell : row) {
            if (LocalName(cell) != "c") continue;
            column = ColumnNumber(cell, column);
            visit({number, column}, cell);
        }
    }
}

pugi::xml_node CellGrid::EnsureRow(int number) {
    const auto next = fRows.lower_bound(number);
    if (next != fRows.end() && next->first == number) return next->second;
    pugi::xml_node row = InsertBefore(fData, "row", next != fRows.end() ? next->second : pugi::xml_node());
    row.append_attribute("r") = number;
    fRows.emplace_hint(next, number, row);
    return row;
}

unsigned CellGrid::InheritedStyle(pugi::xml_node row, int column) const {
    if (row.attribute("customFormat").as_bool()) return row.attribute("s").as_uint();
    const pugi::xml_node columns = fColumns.find_child([&](pugi::xml_node each) {
        return each.attribute("min").as_int() <= column && column <= each.attribute("max").as_int();
    });
    return columns.attribute("style").as_uint();
}

void CellGrid::ExtendUsedRange(CellAddress address) {
    if (!fUsedRange || fUsedRange->Contains(address)) return;
    fUsedRange = fUsedRange->Including(address);
    fDimension = fUsedRange->Format().c_str();
}

}  // namespace tavolin
