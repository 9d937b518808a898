#pragma once

#include <filesystem>
#include <functional>

namespace tavolin {

enum class WorkbookUse { Open, Import, Export };

/// Runs `work` and gives its result. What it throws becomes false and one warning that names the workbook; only a
/// lack of memory and a fatal failure pass on.
bool ReportFailures(WorkbookUse use, const std::filesystem::path& workbook, const std::function<bool()>& work);

}  // namespace tavolin
