#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tavolin {

/// A path as Windows-1252 text, for a message or a title. A name that is not UTF-8 shows its bytes as Windows-1252.
/// The text cannot be used to find the file again.
std::string PathText(const std::filesystem::path& path);

/// The path that a text in a data file names. Backslashes separate folders, as slashes do.
std::filesystem::path PathFromText(std::string_view text);

/// What follows the last backslash, slash or colon of a text from a data file.
std::string_view FileNamePart(std::string_view text);

/// `folder / name`, where each step of `name` is matched exactly first and then without regard to case, because data
/// files were written for a file system that ignores it. A step that matches nothing is kept as it is.
std::filesystem::path MatchPath(const std::filesystem::path& folder, const std::filesystem::path& name);

/// The absolute, normalised form of a path. Links are not followed.
std::filesystem::path FullPath(const std::filesystem::path& path);

/// Compares without regard to case; `extension` begins with its dot.
bool HasExtension(const std::filesystem::path& path, std::string_view extension);

/// These follow links and never throw.
bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);

/// The folder of the running executable.
std::filesystem::path ExecutableFolder();

}  // namespace tavolin
