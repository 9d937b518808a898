#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace tavolin {

using DriveLister = std::function<std::vector<std::filesystem::path>()>;

/// Where the removable and optical volumes are mounted, sorted.
std::vector<std::filesystem::path> RemovableDrives();

/// Asks which drive has the parameter file, and answers as a `DriveQuestion` does.
/// The drives are listed again and again, since the user is asked to insert one.
std::optional<std::filesystem::path> AskForDrive(const DriveLister& listDrives = RemovableDrives);

}  // namespace tavolin
