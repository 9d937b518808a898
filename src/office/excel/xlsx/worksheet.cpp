#include "office/excel/xlsx/worksheet.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/text.h"
#include "office/excel/xlsx/cell_text.h"
#include "office/excel/xlsx/workbook.h"
#include "office/excel/xlsx/workbook_error.h"
#include "office/ooxml/relationships.h"
#include "office/ooxml/xml.h"

namespace tavolin {

namespace {

using Type = CellValue::Type;

/// Spreadsheet programs show the slash as the user's own date separator.
constexpr std::string_view kDateFormat = "dd/mm/yyyy";
constexpr int kWidestColumn = 255;

constexpr auto kSheetOrder =
    std::to_array<std::string_view>({"sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols"});
/// What a sheet says about its cells outside the cells themselves.
constexpr auto kCellFormatting = std::to_array<std::string_view>(
    {"dimension", "cols", "autoFilter", "sortState", "mergeCells", "conditionalFormatting", "conditionalFormattings",
     "dataValidations", "hyperlinks", "tableParts"});

unsigned StyleOf(pugi::xml_node cell) {
    return cell.attribute("s").as_uint();
}

CellValue TextValue(std::string text) {
    return {text.empty() ? Type::Empty : Type::Text, std::move(text)};
}

/// Strict files may store a date as "2024-03-05T00:00:00".
CellValue IsoDateValue(std::string_view stored) {
    const TDateValue date = TDateValue::Parse(ReplaceAll(stored, "-", "."));
    return {date.IsValid() ? Type::Date : Type::Text, FromUtf8(stored), date};
}

bool IsCellFormatting(pugi::xml_node element) {
    const std::string_view name = LocalName(LocalName(element) == "ext" ? element.first_child() : element);
    return std::ranges::find(kCellFormatting, name) != kCellFormatting.end();
}

void RemoveCellFormatting(pugi::xml_node parent) {
    while (const pugi::xml_node child = parent.find_child(IsCellFormatting)) parent.remove_child(child);
}

}  // namespace

Worksheet::Worksheet(Workbook& workbook, std::string entry)
    : fWorkbook(workbook), fEntry(std::move(entry)), fGrid(workbook.fPackage.Xml(fEntry)) {}

CellValue Worksheet::Read(CellAddress address) const {
    const pugi::xml_node cell = fGrid.Find(address);
    const std::string_view type = cell.attribute("t").value();
    const pugi::xml_node value = Child(cell, "v");
    const std::string_view stored = value.text().get();

    if (const pugi::xml_node string = Child(cell, "is")) return TextValue(ReadRichText(string));
    if (value && (type == "str" || type == "inlineStr")) return TextValue(DecodeCellText(stored));
    if (Trim(stored).empty()) return {Child(cell, "f") ? Type::Uncalculated : Type::Empty};
    if (type == "e") return {Type::Error, FromUtf8(stored)};
    if (type == "b") return TextValue(value.text().as_bool() ? "SAND" : "FALSK");
    if (type == "d") return IsoDateValue(stored);
    if (type == "s") {
        if (const pugi::xml_node string = fWorkbook.SharedString(stored)) return TextValue(ReadRichText(string));
    } else if (const std::optional<double> number = ParseStoredNumber(stored)) {
        return ReadNumber(cell, *number);
    }
    throw WorkbookError(fmt::format("Cellen {} er beskadiget", address.Format()));
}

void Worksheet::WriteText(CellAddress address, std::string_view text) {
    if (text.empty() && !fGrid.Find(address)) return;
    pugi::xml_node cell = EmptyCell(address);
    if (text.empty()) return;

    // An inline string leaves the workbook's shared strings as they are.
    cell.append_attribute("t") = "inlineStr";
    pugi::xml_node element = AppendChild(AppendChild(cell, "is"), "t");
    if (text.starts_with(' ') || text.ends_with(' ')) element.append_attribute("xml:space") = "preserve";
    element.text() = EncodeCellText(text).c_str();
}

void Worksheet::WriteNumber(CellAddress address, double number) {
    AppendChild(EmptyCell(address), "v").text() = fmt::to_string(number).c_str();
}

void Worksheet::WriteDate(CellAddress address, TDateValue date) {
    const std::optional<int> serial = DateToSerial(date, fWorkbook.fDates);
    if (!serial) return WriteText(address, date.Format());
    WriteNumber(address, *serial);
    if (!fWorkbook.Styles().ShowsDate(StyleOf(fGrid.Find(address)))) SetNumberFormat(address, kDateFormat);
}

void Worksheet::SetNumberFormat(CellAddress address, std::string_view formatCode) {
    Edit();
    const pugi::xml_node cell = fGrid.Ensure(address);
    const unsigned style = fWorkbook.Styles().WithNumberFormat(StyleOf(cell), formatCode);
    EnsureAttribute(cell, "s") = style;
}

void Worksheet::Clear() {
    pugi::xml_node sheet = Edit();
    Child(sheet, "sheetData").remove_children();
    RemoveCellFormatting(sheet);
    const pugi::xml_node extensions = Child(sheet, "extLst");
    RemoveCellFormatting(extensions);
    if (!extensions.first_child()) sheet.remove_child(extensions);
    RemoveRelatedEntries(fWorkbook.fPackage, fEntry, "table");

    fGrid = CellGrid(sheet);
    fBonds.reset();
}

void Worksheet::SetColumnWidths(std::span<const int> widths) {
    for (std::size_t index = 0; index < widths.size(); ++index) {
        if (widths[index] == 0) continue;
        pugi::xml_node column = AppendChild(EnsureChild(Edit(), "cols", kSheetOrder), "col");
        column.append_attribute("min") = index + 1;
        column.append_attribute("max") = index + 1;
        column.append_attribute("width") = std::min(widths[index], kWidestColumn);
        column.append_attribute("customWidth") = 1;
    }
}

CellValue Worksheet::ReadNumber(pugi::xml_node cell, double number) const {
    const TDateValue date = SerialToDate(number, fWorkbook.fDates);
    const bool shownAsDate = date.IsValid() && StyleOf(cell) != 0 && fWorkbook.Styles().ShowsDate(StyleOf(cell));
    return {shownAsDate ? Type::Date : Type::Number, NumberAsText(number), date};
}

pugi::xml_node Worksheet::Edit() {
    fWorkbook.MarkForRecalculation();
    return fWorkbook.fPackage.Edit(fEntry);
}

pugi::xml_node Worksheet::EmptyCell(CellAddress address) {
    if (address.Row > kLastSheetRow || address.Column > kLastSheetColumn)
        throw WorkbookError(fmt::format("Cellen {} ligger uden for regnearket", address.Format()));
    if (!fBonds) {
        Edit();
        fBonds.emplace(fWorkbook.fPackage, fEntry, fGrid);
    }
    fBonds->CheckWritable(address);

    pugi::xml_node cell = fGrid.Ensure(address);
    fBonds->Unshare(address, cell);
    cell.remove_children();
    // The type and the two kinds of metadata describe the value that is gone.
    for (const char* name : {"t", "cm", "vm"}) cell.remove_attribute(name);
    return cell;
}

}  // namespace tavolin
