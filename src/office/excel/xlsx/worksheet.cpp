#include "office/excel/xlsx/worksheet.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/text.h"
#include "office/excel/xlsx/cell_text.h"
#include "office/excel/xlsx/workbook.h"
#include "office/excel/xlsx/workbook_error.h"
#include "office/ooxml/xml.h"

namespace tavolin {

namespace {

using Type = CellValue::Type;

/// Spreadsheet programs show the slash as the user's own date separator.
constexpr std::string_view kDateFormat = "dd/mm/yyyy";
constexpr int kWidestColumn = 255;
/// In characters. A number that does not fit its column would show as "###".
constexpr int kColumnPadding = 2;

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

/// Makes an element of this name the parent's whole content. Using one that already is keeps a repeated export fast.
pugi::xml_node OnlyChild(pugi::xml_node parent, std::string_view localName) {
    const pugi::xml_node first = parent.first_child();
    if (!first.next_sibling() && LocalName(first) == localName) return first;
    parent.remove_children();
    return AppendChild(parent, localName);
}

void SetText(pugi::xml_node element, const std::string& text) {
    if (element.first_child().next_sibling()) element.remove_children();
    element.text() = text.c_str();
}

bool IsCellFormatting(pugi::xml_node element) {
    const std::string_view name = LocalName(LocalName(element) == "ext" ? element.first_child() : element);
    return std::ranges::find(kCellFormatting, name) != kCellFormatting.end();
}

void RemoveCellFormatting(pugi::xml_node parent) {
    while (const pugi::xml_node child = parent.find_child(IsCellFormatting)) parent.remove_child(child);
}

}  // namespace

void ColumnLengths::Include(int column, std::string_view text) {
    if (!text.empty()) fLongest[column] = std::max(fLongest[column], text.size());
}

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
    if (text.empty()) {
        if (fGrid.Find(address)) CellToOverwrite(address).remove_children();
        return;
    }
    // An inline string leaves the workbook's shared strings as they are.
    pugi::xml_node cell = CellToOverwrite(address);
    cell.append_attribute("t") = "inlineStr";
    const pugi::xml_node element = OnlyChild(OnlyChild(cell, "is"), "t");
    if (text.starts_with(' ') || text.ends_with(' ')) EnsureAttribute(element, "xml:space") = "preserve";
    SetText(element, EncodeCellText(text));
}

void Worksheet::WriteNumber(CellAddress address, double number) {
    // -0 is stored as the zero that it is.
    SetText(OnlyChild(CellToOverwrite(address), "v"), fmt::to_string(number == 0 ? 0.0 : number));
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
    fWorkbook.RemoveTables(fEntry);
    pugi::xml_node sheet = Edit();
    Child(sheet, "sheetData").remove_children();
    RemoveCellFormatting(sheet);
    const pugi::xml_node extensions = Child(sheet, "extLst");
    RemoveCellFormatting(extensions);
    if (!extensions.first_child()) sheet.remove_child(extensions);

    fGrid = CellGrid(sheet);
    fBonds.reset();
}

void Worksheet::FitColumns(const ColumnLengths& lengths) {
    for (const auto& [number, length] : lengths.ByColumn()) {
        pugi::xml_node column = AppendChild(EnsureChild(Edit(), "cols", kSheetOrder), "col");
        column.append_attribute("min") = number;
        column.append_attribute("max") = number;
        column.append_attribute("width") = std::min<std::size_t>(length + kColumnPadding, kWidestColumn);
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

pugi::xml_node Worksheet::CellToOverwrite(CellAddress address) {
    if (address.Row > kLastSheetRow || address.Column > kLastSheetColumn)
        throw WorkbookError(fmt::format("Cellen {} ligger uden for regnearket", address.Format()));
    if (!fBonds) {
        Edit();
        fBonds.emplace(fWorkbook.fPackage, fEntry, fGrid);
    }
    fBonds->CheckWritable(address);

    pugi::xml_node cell = fGrid.Ensure(address);
    fBonds->Unshare(address, cell);
    // The type and the two kinds of metadata describe the old value.
    for (const char* name : {"t", "cm", "vm"}) cell.remove_attribute(name);
    return cell;
}

}  // namespace tavolin
