#pragma once

#include <filesystem>

namespace tavolin {

/// Makes the folder for the user's base calculations and colour schemes: the one with the user's name in
/// `dataFolder` if that can be written, else "Tavolin" in the user's XDG data folder.
std::filesystem::path MakeUserFolder(const std::filesystem::path& dataFolder);

}  // namespace tavolin
