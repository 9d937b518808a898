#include <algorithm>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>

#include "config/variables/var_list.h"
#include "core/messages.h"
#include "core/text.h"
#include "document/document.h"
#include "document/script_names.h"
#include "office/excel/base_data.h"
#include "office/excel/excel_application.h"
#include "office/excel/failure_report.h"
#include "office/excel/xlsx/cell_address.h"
#include "office/excel/xlsx/workbook.h"

namespace tavolin {

namespace {

using Type = CellValue::Type;

/// The case number belongs to the document and is never imported.
constexpr std::string_view kCaseNumber = "Sagsnr";

struct Row {
    CellValue Name;
    CellValue Value;
};

/// Blanks and line breaks alone are no value, whatever kind of value the cell is for.
bool IsBlank(const CellValue& cell) {
    return (cell.Kind == Type::Empty || cell.Kind == Type::Text) && Trim(cell.Text).empty();
}

/// All rows are read before any is stored, so that a damaged workbook leaves the document as it was.
std::vector<Row> ReadRows(TExcelApplication& excel, const BaseDataSheet& place) {
    const std::unique_ptr<Workbook> workbook = excel.Open(place.File);
    const std::string sheetName = FindExcelWorksheet(*workbook, place.SheetName).value_or(place.SheetName);
    const Worksheet sheet = workbook->OpenSheet(sheetName);
    excel.ActivateSheet(place.File, sheetName);

    std::vector<Row> rows;
    for (int row = place.FirstRow;; ++row) {
        CellValue name = sheet.Read({row, place.NameColumn});
        if (IsBlank(name)) return rows;
        rows.push_back({std::move(name), sheet.Read({row, place.ValueColumn})});
    }
}

/// A day-first date with its year in full, parted by "." or "-" or "/".
TDateValue ParseTypedDate(std::string_view text) {
    constexpr std::size_t kYearDigits = 4;
    const std::string dotted = ReplaceAll(ReplaceAll(Trim(text), "-", "."), "/", ".");
    const std::vector<std::string_view> parts = Split(dotted, '.');
    const bool hasFullYear = parts.front().size() == kYearDigits || parts.back().size() == kYearDigits;
    return hasFullYear ? TDateValue::Parse(dotted) : TDateValue();
}

// The functions that give a complaint give the end of the message about a cell, or the empty text when all is well.

std::string UnreadableComplaint(const CellValue& cell) {
    if (cell.Kind == Type::Error) return " indeholder fejlværdien "_dk + cell.Text;
    if (cell.Kind == Type::Uncalculated) return " indeholder en formel, som ikke er beregnet";
    return {};
}

class RowImporter {
public:
    RowImporter(TTavoDoc& document, const BaseDataSheet& place) : fDocument(document), fPlace(place) {}

    bool Import(const std::vector<Row>& rows) {
        int number = fPlace.FirstRow;
        return std::ranges::all_of(rows, [&](const Row& row) { return ImportRow(row, number++); });
    }

    /// The rows whose values were taken, also those that left a value as it was.
    int Taken() const { return fTaken; }

    /// How many rows the import would take, when the value cell of every one is empty; nothing when one has a value.
    /// Those below a row that would end the import do not count.
    std::optional<int> EmptyRows(const std::vector<Row>& rows) const {
        int count = 0;
        for (const Row& row : rows) {
            if (!UnreadableComplaint(row.Name).empty()) break;
            const VarInfo* record = RecordOf(row);
            if (!record) continue;
            if (!fDocument.VariableTable().Link(*record)) break;
            if (!IsBlank(row.Value)) return std::nullopt;
            ++count;
        }
        return count;
    }

private:
    static bool Accept(CellAddress cell, const std::string& complaint) {
        if (!complaint.empty()) ShowWarning(fmt::format("Cellen {} {}", cell.Format(), complaint));
        return complaint.empty();
    }

    /// The record of a row that the import takes; null for a row that it passes over.
    const VarInfo* RecordOf(const Row& row) const {
        const VarInfo* record = fDocument.VariableTable().FindFlaggedByName(Trim(row.Name.Text));
        return record && record->BaseData && record->Name != kCaseNumber ? record : nullptr;
    }

    bool ImportRow(const Row& row, int number) {
        if (!Accept({number, fPlace.NameColumn}, UnreadableComplaint(row.Name))) return false;
        const VarInfo* record = RecordOf(row);
        if (!record) return true;
        if (!Accept({number, fPlace.ValueColumn}, Store(*record, row.Value))) return false;
        ++fTaken;
        return true;
    }

    std::string Store(const VarInfo& record, const CellValue& cell) {
        const VariableNode* variable = fDocument.VariableTable().Link(record);
        if (!variable) return fmt::format(": Variablen {} er ikke defineret", record.Name);
        if (std::string complaint = UnreadableComplaint(cell); !complaint.empty()) return complaint;
        const bool isNumber = variable->Type == VariableType::Number;
        if (IsBlank(cell)) return isNumber ? StoreNumber(record.Name, "") : StoreText(record.Name, "");
        if (isNumber) return StoreNumber(record.Name, cell.Text);
        if (record.DateValue) return StoreDate(record.Name, cell);
        return StoreText(record.Name, cell.Kind == Type::Date ? cell.Date.Format() : cell.Text);
    }

    std::string StoreNumber(std::string_view name, std::string_view text) {
        // As an empty entry does, an empty cell leaves a number without a value so, and gives any other 0.
        if (text.empty() && HasNoValue(name)) return {};
        Error result = fDocument.SetVarValue(name, text);
        fStoredNumbers[name] = text;

        // Storing a one-off amount adds it to its total, but a total from the sheet already holds it.
        if (result == Error::None && name.starts_with(kOneOffPrefix)) {
            const auto total = fStoredNumbers.find(name.substr(kOneOffPrefix.size()));
            if (total != fStoredNumbers.end()) result = fDocument.SetVarValue(total->first, total->second);
        }
        return result == Error::None ? std::string() : " er ikke en talværdi som forventet"_dk;
    }

    bool HasNoValue(std::string_view name) {
        const ReadResult<std::string> present = fDocument.GetVarValue(name);
        return present && Trim(present.Value).empty();
    }

    std::string StoreDate(std::string_view name, const CellValue& cell) {
        if (fPlace.ExcelDates) {
            const TDateValue date = cell.Kind == Type::Text ? ParseTypedDate(cell.Text) : cell.Date;
            return date.IsValid() ? StoreText(name, date.Format())
                                  : " har ikke det datoformat, Excel er indstillet til";
        }
        const std::string text = cell.Kind == Type::Date ? cell.Date.Format() : cell.Text;
        return TDateValue::Parse(text).IsValid() ? StoreText(name, text)
                                                 : " har ikke korrekt Tavolin datoformat (dd.mm.yyyy)";
    }

    std::string StoreText(std::string_view name, std::string_view text) {
        const Error result = fDocument.SetVarValue(name, text);
        return result == Error::None ? std::string() : fmt::format(": {}", TErrorTable::GetError(result).Message);
    }

    TTavoDoc& fDocument;
    const BaseDataSheet& fPlace;
    std::unordered_map<std::string_view, std::string_view> fStoredNumbers;
    int fTaken = 0;
};

/// A sheet whose columns the picker could not tell from its headers may hold the names elsewhere.
std::string NothingImported(const BaseDataSheet& place, bool noRows) {
    const std::string column = "kolonne " + ColumnName(place.NameColumn);
    const std::string row = "række "_dk + std::to_string(place.FirstRow);
    const std::string reason =
        noRows ? column + " har intet navn i " + row
               : "ingen af navnene i " + column + " fra " + row + " findes blandt dette skatteårs basisoplysninger"_dk;
    return "Ingen værdier blev indlæst: "_dk + reason + ".";
}

/// An empty cell empties its value, so a value column picked one off the values would empty them all.
bool AgreesToEmpty(const BaseDataSheet& place, int rows) {
    const std::string count = std::to_string(rows);
    return ShowMessageBox({"Kolonne " + ColumnName(place.ValueColumn) + " er tom i alle " + count +
                               " rækker. Skal "_dk + count + " værdier tømmes?"_dk,
                           "Tavolin", MessageIcon::Warning, MessageButtons::YesNo}) == Answer::Yes;
}

}  // namespace

bool ImportBaseDataFromExcel(TExcelApplication& excel, TTavoDoc& document, const BaseDataSheet& place) {
    return ReportFailures(WorkbookUse::Import, place.File, [&] {
        const std::vector<Row> rows = ReadRows(excel, place);
        RowImporter importer(document, place);
        if (const std::optional<int> empty = importer.EmptyRows(rows);
            empty && *empty > 0 && !AgreesToEmpty(place, *empty))
            return false;
        const bool complete = ReportFailures(WorkbookUse::Import, place.File, [&] { return importer.Import(rows); });
        // A year need not have the procedure, and the script shows its own errors.
        std::ignore = document.RunProcedure(script_names::kOwnerChange);
        document.UpdateAllForms();
        if (complete && importer.Taken() == 0) ShowWarning(NothingImported(place, rows.empty()));
        return complete;
    });
}

}  // namespace tavolin
