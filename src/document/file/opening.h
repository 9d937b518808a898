#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "core/error.h"

namespace tavolin {

class TTavoDoc;

struct OpenOptions {
    /// As `GetDocumentFileInfo` found it.
    std::int64_t DataPosition = 0;
    /// Files to import afterwards, unless the document has periods.
    std::filesystem::path NotesFile;
    std::filesystem::path TextFile;
    /// Called when the values have been read and no procedure has seen them yet.
    std::function<void()> OnValuesRead;
};

/// Fills a new document, which has the file's year and periods, with the file's values and notes.
/// It takes the file's name only if that is a ".tvk" and all of it could be read, so that a save never replaces what
/// was not understood. Unreadable notes give `Error::Read` with the values in place.
Error OpenDoc(TTavoDoc& document, const std::filesystem::path& file, const OpenOptions& options = {});

}  // namespace tavolin
