#include "config/program_folder.h"

#include <array>

#include "core/error.h"
#include "core/files/paths.h"

namespace tavolin {

std::filesystem::path ProgramFolder::Path(SubFolder folder) const {
    static constexpr std::array kNames{"Data", "Metafiler", "Templates", "Addresses"};
    return MatchPath(fPath, kNames[static_cast<std::size_t>(folder)]);
}

std::filesystem::path ProgramFolder::InSubFolder(SubFolder folder, std::string_view value) const {
    return MatchPath(Path(folder), PathFromText(FileNamePart(value)));
}

std::filesystem::path ProgramFolder::AsGivenOrInSubFolder(SubFolder folder, std::string_view value) const {
    if (!value.empty()) {
        const std::filesystem::path given = FullPath(PathFromText(value));
        std::filesystem::path matched = MatchPath(given.root_path(), given.relative_path());
        if (FileExists(matched)) return matched;
    }
    return InSubFolder(folder, value);
}

std::filesystem::path ProgramFolder::AbsoluteOrInSubFolder(SubFolder folder, std::string_view value) const {
    return PathFromText(value).is_absolute() ? AsGivenOrInSubFolder(folder, value) : InSubFolder(folder, value);
}

void RaiseFileNotFound(const std::filesystem::path& path) {
    throw ETavoExcpt(Error::FileNotFound, PathText(path), "0");
}

std::filesystem::path RequireFile(std::filesystem::path path) {
    if (!FileExists(path)) RaiseFileNotFound(path);
    return path;
}

}  // namespace tavolin
