#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace tavolin {

/// A document file, and what is to be imported into it once it has been read.
struct DocumentFiles {
    std::filesystem::path Document;
    std::filesystem::path TextImport;
    std::filesystem::path NotesImport;
};

struct CommandLine {
    bool Minimised = false;
    DocumentFiles Start;
};

/// Reads the arguments after the program's name. "-" and a switch such as "/m" minimise, "-file" names a text file
/// (".txt") or a notes file to import, and all other words together name the document.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

}  // namespace tavolin
