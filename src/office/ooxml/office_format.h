#pragma once

#include <string_view>

namespace tavolin {

enum class OfficeFormat {
    Package,  ///< A zip archive, as .xlsx, .docx and .dotx are.
    Legacy,   ///< .xls, .doc, .dot or RTF, which only LibreOffice can read for us.
    Unknown,
};

/// Tells a file's format by its first bytes, since extensions lie.
OfficeFormat DetectOfficeFormat(std::string_view bytes);

}  // namespace tavolin
