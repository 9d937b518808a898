#include "office/ooxml/office_format.h"

#include "office/ooxml/compound_file.h"

namespace tavolin {

namespace {

constexpr std::string_view kZipSignature = "PK\x03\x04";
constexpr std::string_view kRichTextSignature = "{\\rtf";

}  // namespace

OfficeFormat DetectOfficeFormat(std::string_view bytes) {
    if (bytes.starts_with(kZipSignature)) return OfficeFormat::Package;
    if (bytes.starts_with(kCompoundFileSignature) || bytes.starts_with(kRichTextSignature)) return OfficeFormat::Legacy;
    return OfficeFormat::Unknown;
}

}  // namespace tavolin
