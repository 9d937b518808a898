#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/error.h"
#include "core/files/system_file.h"
#include "document/file/save_flags.h"

// A document file is an optional table of periods, a part for each period, and the notes; see docs/document-format.md.

namespace tavolin {

class EReadFile;
class TTavoDoc;

/// The file through which a year change carries a document.
inline constexpr std::string_view kYearChangeFileName = "TEMP.TMP";

/// Writes the whole file beside the target and then puts it in its place, so that the target is always either the old
/// file or the new. A failure raises `Error::Write`. The document's name and modified state are left alone.
/// Gives the file as it was written, and first removes what earlier saves that were killed left beside it.
std::optional<FileStamp> WriteDocFile(TTavoDoc& document, const std::filesystem::path& target, SaveFlags flags);

/// As `WriteDocFile`, but puts the file in place only while the target is still the file that the caller saw when it
/// decided to replace it: `seen`, or no file. False when it is not; then nothing has changed and `written` is left.
bool ReplaceDocFile(TTavoDoc& document, const std::filesystem::path& target, SaveFlags flags,
                    const std::optional<FileStamp>& seen, std::optional<FileStamp>& written);

/// Reads one part into the document's own script and leaves the reader behind it. A damaged block of values raises.
/// After any failure every value is as it was.
Error ReadDocPart(TTavoDoc& document, EReadFile& reader);

}  // namespace tavolin
