#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Workbooks on the disk. Failures are thrown as `WorkbookError`.

namespace tavolin {

class Desktop;
class Workbook;

inline constexpr std::string_view kWorkbookExtension = ".xlsx";

/// The full path, with ".xlsx" when it has no extension. Any extension but that and ".xls" is refused.
std::filesystem::path WorkbookPath(const std::filesystem::path& name);

std::string ReadWorkbookBytes(const std::filesystem::path& file);

/// The .xlsx form of an .xls file's bytes.
std::string ConvertLegacyWorkbook(Desktop& desktop, std::string_view bytes);

/// Creates or replaces the file in one step. Refuses a legacy workbook, and one that another program holds open.
void SaveWorkbook(const Workbook& workbook, const std::filesystem::path& file);

}  // namespace tavolin
