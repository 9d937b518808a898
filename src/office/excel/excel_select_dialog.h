#pragma once

#include <filesystem>
#include <optional>

#include "office/excel/base_data.h"

namespace tavolin {

/// Only for an export can the user add workbooks and sheets.
enum class ExcelSelectMode { Import, Export };

/// Lets the user pick workbook, sheet, columns, first row and date format; nothing when cancelled.
/// The file dialogs begin in `startFolder`.
std::optional<BaseDataSheet> SelectBaseDataSheet(TExcelApplication& excel, ExcelSelectMode mode,
                                                 const std::filesystem::path& startFolder);

/// Asks where to save a workbook; a `TExcelApplication::NamePrompt`.
std::optional<std::filesystem::path> AskWorkbookName(const std::filesystem::path& suggestion);

}  // namespace tavolin
