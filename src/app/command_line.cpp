#include "app/command_line.h"

#include "core/files/paths.h"
#include "core/text.h"

namespace tavolin {
namespace {

/// An absolute path begins with "/" too.
bool IsSwitch(std::string_view word) {
    return word.starts_with('/') && word.find_first_of("/.", 1) == std::string_view::npos && !FileExists(word);
}

bool NamesTextFile(std::string_view word) {
    const std::size_t dot = word.rfind('.');
    return dot != std::string_view::npos && EqualsIgnoreCase(word.substr(dot), ".txt");
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
    CommandLine line;
    std::string document;
    for (const std::string_view word : arguments) {
        if (word == "-" || IsSwitch(word)) {
            line.Minimised = true;
        } else if (word.starts_with('-')) {
            (NamesTextFile(word) ? line.Start.TextImport : line.Start.NotesImport) = word.substr(1);
        } else {
            document.append(word).append(" ");
        }
    }
    line.Start.Document = Trim(document);
    return line;
}

}  // namespace tavolin
