#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/error.h"

namespace tavolin {

/// What must be known of a document file before a document can be made for it.
/// After a failure it holds what was found until then.
struct DocumentFileInfo {
    Error Result = Error::None;
    std::filesystem::path FileName;  ///< The trimmed, full path.
    int Year = -1;                   ///< -1 when the file gives none, which is no failure.
    std::string CaseNumber;
    std::optional<std::vector<std::string>> Periods;  ///< The period texts, when the file has a period table.
    std::int64_t DataPosition = 0;                    ///< Where the first document's data begins.
    int SystemError = 0;                              ///< Why the file could not be opened, when it could not.
};

/// Reads a document file's period table, and the tax year and case number of its first document.
DocumentFileInfo GetDocumentFileInfo(const std::filesystem::path& fileName);

}  // namespace tavolin
