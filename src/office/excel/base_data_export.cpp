#include <algorithm>

#include <fmt/format.h>

#include "config/variables/var_list.h"
#include "core/number_text.h"
#include "core/text.h"
#include "document/document.h"
#include "office/excel/base_data.h"
#include "office/excel/excel_application.h"
#include "office/excel/failure_report.h"
#include "office/excel/xlsx/workbook.h"
#include "office/excel/xlsx/workbook_error.h"

namespace tavolin {

namespace {

std::string ValueOf(TTavoDoc& document, const VarInfo& record) {
    ReadResult<std::string> value = document.VariableTable().Link(record)
                                        ? document.GetVarValue(record.Name, {.Decimals = ValueFormat::kMaxDecimals})
                                        : ReadResult<std::string>{Error::UndefinedVariable};
    if (!value)
        throw WorkbookError(fmt::format("Variablen {}: {}", record.Name, TErrorTable::FindMessage(value.Index)));
    return std::move(value.Value);
}

void WriteValue(Worksheet& sheet, CellAddress cell, const VarInfo& record, const VariableNode& variable,
                std::string_view text, bool excelDates) {
    if (variable.Type == VariableType::Number) {
        const std::optional<long double> number = ParseDecimal(Trim(text));
        return number ? sheet.WriteNumber(cell, static_cast<double>(*number)) : sheet.WriteText(cell, Trim(text));
    }
    const TDateValue date = record.DateValue ? TDateValue::Parse(text) : TDateValue();
    if (!date.IsValid()) return sheet.WriteText(cell, text);
    excelDates ? sheet.WriteDate(cell, date) : sheet.WriteText(cell, date.Format());
}

std::string WriteRows(Workbook& workbook, TTavoDoc& document, const BaseDataSheet& place) {
    const std::optional<std::string> found = FindExcelWorksheet(workbook, place.SheetName);
    std::string sheetName = found ? *found : workbook.AddSheet(place.SheetName);
    workbook.Activate(sheetName);
    Worksheet sheet = workbook.OpenSheet(sheetName);
    const bool wasBlank = sheet.IsBlank();

    ColumnLengths lengths;
    int row = place.FirstRow;
    for (const VarInfo& record : document.VariableTable().Records()) {
        if (!record.BaseData) continue;
        const std::string value = ValueOf(document, record);
        sheet.WriteText({row, place.NameColumn}, record.Name);
        WriteValue(sheet, {row, place.ValueColumn}, record, *document.VariableTable().Link(record), value,
                   place.ExcelDates);
        lengths.Include(place.NameColumn, record.Name);
        lengths.Include(place.ValueColumn, Trim(value));
        ++row;
    }
    // A sheet that is in use keeps the widths that its owner gave it.
    if (wasBlank) sheet.FitColumns(lengths);
    return workbook.ActiveSheet();
}

}  // namespace

std::optional<std::string> FindExcelWorksheet(const Workbook& workbook, const std::string& name) {
    if (workbook.HasSheet(name)) return name;
    const std::vector<std::string> names = workbook.SheetNames();
    const auto found = std::ranges::find(names, name, Trim);
    return found != names.end() ? std::optional(*found) : std::nullopt;
}

bool ExportBaseDataToExcel(TExcelApplication& excel, TTavoDoc& document, const BaseDataSheet& place) {
    return ReportFailures(WorkbookUse::Export, place.File, [&] {
        return excel.Export(place.File, [&](Workbook& workbook) { return WriteRows(workbook, document, place); });
    });
}

}  // namespace tavolin
