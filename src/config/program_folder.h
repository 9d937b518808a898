#pragma once

#include <filesystem>
#include <string_view>

namespace tavolin {

enum class SubFolder { Data, Metafiler, Templates, Addresses };

/// The folder of an installation. It turns the file names that data files hold into paths, matching names exactly
/// first and then without regard to case. A path is returned whether or not its file exists.
class ProgramFolder {
public:
    explicit ProgramFolder(std::filesystem::path path) : fPath(std::move(path)) {}

    const std::filesystem::path& Path() const { return fPath; }
    std::filesystem::path Path(SubFolder folder) const;

    /// The file-name part of `value` in the sub-folder.
    std::filesystem::path InSubFolder(SubFolder folder, std::string_view value) const;
    /// `value` itself when it names a file; else as `InSubFolder`.
    std::filesystem::path AsGivenOrInSubFolder(SubFolder folder, std::string_view value) const;
    /// `value` itself when it is an absolute path and names a file; else as `InSubFolder`.
    std::filesystem::path AbsoluteOrInSubFolder(SubFolder folder, std::string_view value) const;

private:
    std::filesystem::path fPath;
};

/// Raises `Error::FileNotFound` with the path.
[[noreturn]] void RaiseFileNotFound(const std::filesystem::path& path);
/// Gives the path back, or raises `Error::FileNotFound` with it when it names no file.
std::filesystem::path RequireFile(std::filesystem::path path);

}  // namespace tavolin
