#pragma once

namespace tavolin {

class TExcelApplication;
class TTavoForm;

/// Copies a screen form, a line to a row, onto a sheet named after it, which is wiped first. The workbook lies beside
/// the document's file and has its name; for an unnamed document the user is asked. A failure is shown and saves
/// nothing.
bool ExportFormToExcel(TExcelApplication& excel, TTavoForm& form);

}  // namespace tavolin
