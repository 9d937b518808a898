#include "core/files/paths.h"

#include <algorithm>

#include "core/encoding.h"
#include "core/text.h"

namespace tavolin {

namespace fs = std::filesystem;

namespace {

fs::path MatchStep(const fs::path& folder, const fs::path& step) {
    std::error_code error;
    if (fs::exists(folder / step, error)) return folder / step;

    // Of several spellings the first in byte order is taken, so that the choice is the same on every run.
    const std::string wanted = PathText(step);
    fs::path match;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; entry != end;
         entry.increment(error)) {
        const fs::path name = entry->path().filename();
        if (EqualsIgnoreCase(PathText(name), wanted) && (match.empty() || name < match)) match = name;
    }
    return folder / (match.empty() ? step : match);
}

}  // namespace

std::string PathText(const fs::path& path) {
    // A byte that is no part of UTF-8 comes from a name written in an 8-bit set, most likely the one of the texts.
    constexpr char32_t kMalformed = 0xFFFD;
    std::string text;
    for (std::string_view rest = path.native(); !rest.empty();) {
        std::string_view after = rest;
        const char32_t code = TakeUtf8Character(after);
        if (code == kMalformed && !rest.starts_with("\xEF\xBF\xBD")) {
            text += rest.front();
            rest.remove_prefix(1);
        } else {
            text += FromUnicode(code).value_or('?');
            rest = after;
        }
    }
    return text;
}

fs::path PathFromText(std::string_view text) {
    std::string native = ToUtf8(text);
    std::ranges::replace(native, '\\', '/');
    return native;
}

std::string_view FileNamePart(std::string_view text) {
    return text.substr(text.find_last_of("\\/:") + 1);
}

fs::path MatchPath(const fs::path& folder, const fs::path& name) {
    fs::path result = folder;
    for (const fs::path& step : name) result = MatchStep(result, step);
    return result;
}

fs::path FullPath(const fs::path& path) {
    std::error_code error;
    const fs::path full = fs::absolute(path, error);
    return (error ? path : full).lexically_normal();
}

bool HasExtension(const fs::path& path, std::string_view extension) {
    return EqualsIgnoreCase(PathText(path.extension()), extension);
}

bool FileExists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FolderExists(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace tavolin
