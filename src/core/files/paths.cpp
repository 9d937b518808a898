#include "core/files/paths.h"

#include <algorithm>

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
    return FromUtf8(path.native());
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
