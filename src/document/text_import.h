#pragma once

#include <filesystem>

namespace tavolin {

class TTavoDoc;

/// Stores the assignments of a text file, one `name = value` on each line. Rejected lines go to a log beside the file,
/// and a summary is shown.
void ImportTxtFile(TTavoDoc& document, const std::filesystem::path& file);

}  // namespace tavolin
