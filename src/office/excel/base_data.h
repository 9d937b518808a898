#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Base data are the variables that the year's variable table marks as such. On a sheet each has a row, with its name
// in one column and its value in another. There is no header row, and the first empty name ends the rows.

namespace tavolin {

class TExcelApplication;
class TTavoDoc;
class Workbook;

/// Where base data stand, as the user has picked it. Rows and columns count from 1.
struct BaseDataSheet {
    std::filesystem::path File;
    /// UTF-8.
    std::string SheetName;
    int NameColumn = 1;
    int ValueColumn = 2;
    int FirstRow = 2;
    /// Dates travel as date cells rather than as texts of the form dd.mm.yyyy.
    bool ExcelDates = false;
};

/// Writes the rows, making a missing file or sheet, and leaves every other cell as it is. The sheet becomes the one
/// that the workbook opens on. A failure is shown and saves nothing.
bool ExportBaseDataToExcel(TExcelApplication& excel, TTavoDoc& document, const BaseDataSheet& place);

/// Stores the values of the rows and passes over unknown names, but says where it looked when it takes no row, and
/// asks first when every value that it would store is empty. A workbook that cannot be read changes nothing. The first
/// bad row is shown and ends the import, but the rows above it stay stored.
bool ImportBaseDataFromExcel(TExcelApplication& excel, TTavoDoc& document, const BaseDataSheet& place);

/// The sheet of exactly that name, or else the first that has it but for outer blanks.
std::optional<std::string> FindExcelWorksheet(const Workbook& workbook, const std::string& name);

}  // namespace tavolin
