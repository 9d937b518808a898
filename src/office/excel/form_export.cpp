#include "office/excel/form_export.h"

#include <algorithm>

#include "core/files/paths.h"
#include "core/number_text.h"
#include "core/text.h"
#include "document/document.h"
#include "document/document_host.h"
#include "forms/form.h"
#include "forms/lines/sheet_cells.h"
#include "office/excel/excel_application.h"
#include "office/excel/failure_report.h"
#include "office/excel/workbook_file.h"
#include "office/excel/xlsx/workbook.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

/// Tells the form's sheet from a chart sheet of its name. A number would not do: that is how the user's own copies
/// are named, and the sheet is wiped.
constexpr std::string_view kOwnSheetMark = " (Tavolin)";

std::optional<fs::path> WorkbookOf(const TExcelApplication& excel, const TTavoDoc& document) {
    const fs::path& file = document.GetFilePath();
    if (file.empty()) return excel.AskName(document.Host().StartFolder() / PathFromText(document.DocumentName()));
    return MatchPath(file.parent_path(), file.filename().replace_extension(kWorkbookExtension));
}

std::optional<std::string> FindSheet(const Workbook& workbook, std::string_view wanted) {
    const std::vector<std::string> names = workbook.SheetNames();
    const auto found = std::find_if(names.rbegin(), names.rend(), [&](const std::string& name) {
        return EqualsIgnoreCase(Trim(FromUtf8(name)), wanted);
    });
    return found != names.rend() ? std::optional(*found) : std::nullopt;
}

std::string FindOrAddSheet(Workbook& workbook, std::string wanted) {
    if (!FindSheet(workbook, wanted) && !workbook.IsFreeName(ToUtf8(wanted)))
        wanted = wanted.substr(0, kLongestSheetName - kOwnSheetMark.size()).append(kOwnSheetMark);
    const std::optional<std::string> found = FindSheet(workbook, wanted);
    return found ? *found : workbook.AddSheet(ToUtf8(wanted));
}

/// Reads "-1.234,50", "(1.234,50)" and the "+1.234,50" of a negated field; nothing for a word, and for a text that
/// ends in "..".
std::optional<long double> ParseShownNumber(std::string_view shown) {
    if (shown.ends_with("..")) return std::nullopt;
    std::string digits = ReplaceAll(shown, ".", "");
    if (digits.starts_with('(') && digits.ends_with(')')) digits = '-' + digits.substr(1, digits.size() - 2);
    if (digits.size() > 1 && digits.front() == '+' && IsDigit(digits[1])) digits.erase(0, 1);
    return digits.find_first_not_of("-0123456789,") == std::string::npos ? ParseDecimal(digits) : std::nullopt;
}

/// Gives the text that the cell shows, or one as long.
std::string WriteField(Worksheet& sheet, CellAddress cell, TTavoField& field) {
    std::string shown = field.GetDisplayText();
    if (field.IsNumeric()) {
        shown = std::string(Trim(shown));
        sheet.SetNumberFormat(cell, FormatFixed(0, field.Format().Decimals));
        if (const std::optional<long double> number = ParseShownNumber(shown)) {
            sheet.WriteNumber(cell, static_cast<double>(*number));
            return shown;
        }
    } else if (const TDateValue date = TDateValue::Parse(shown);
               field.Format().Kind == FieldKind::Date && date.IsValid() && !shown.ends_with("..")) {
        sheet.WriteDate(cell, date);
        return date.Format();
    }
    sheet.WriteText(cell, shown);
    return shown;
}

std::string WriteForm(Workbook& workbook, TTavoForm& form) {
    std::string sheetName = FindOrAddSheet(workbook, ValidSheetName(form.GetFullTitle()));
    workbook.Activate(sheetName);
    Worksheet sheet = workbook.OpenSheet(sheetName);
    sheet.Clear();

    ColumnLengths lengths;
    int row = 0;
    for (const std::vector<SheetCell>& cells : SheetCells(form.Lines())) {
        ++row;
        for (const SheetCell& cell : cells) {
            const CellAddress address{row, cell.Column};
            if (!cell.Field) sheet.WriteText(address, cell.Text);
            // A text that has its row to itself runs on into the empty cells.
            if (!cell.Field && cells.size() == 1) continue;
            lengths.Include(cell.Column, cell.Field ? WriteField(sheet, address, *cell.Field) : cell.Text);
        }
    }
    sheet.FitColumns(lengths);
    return workbook.ActiveSheet();
}

}  // namespace

bool ExportFormToExcel(TExcelApplication& excel, TTavoForm& form) {
    const std::optional<fs::path> file = WorkbookOf(excel, form.Document());
    return file && ReportFailures(WorkbookUse::Export, *file, [&] {
               return excel.Export(*file, [&](Workbook& workbook) { return WriteForm(workbook, form); });
           });
}

}  // namespace tavolin
