#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "office/word/docx/word_document.h"

namespace tavolin {

class Desktop;

/// Makes documents from Word files of any age, which it tells apart by their content.
class TemplateReader {
public:
    explicit TemplateReader(Desktop& desktop) : fDesktop(desktop) {}

    /// A new document from the file. A legacy file is converted through LibreOffice, once while the reader lives.
    /// Raises `Error::TemplateNotFound` for a missing file, an `EPlainFailure` with the reason for one that cannot be
    /// read, and `Error::Printing` when LibreOffice is needed but missing or cannot convert it; throws `PackageError`
    /// for a file that is damaged, protected by a password or no Word file.
    WordDocument Read(const std::filesystem::path& file);

private:
    std::string Convert(const std::filesystem::path& file, std::string_view bytes, const char* extension);

    Desktop& fDesktop;
    std::map<std::filesystem::path, std::string> fConverted;
};

}  // namespace tavolin
