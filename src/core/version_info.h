#pragma once

#include <string>

namespace tavolin {

/// The version strings that are compiled into the program.
struct VersionInfo {
    std::string ProductName;
    std::string ProductVersion;
    std::string FileDescription;
    std::string FileVersion;  ///< Four numbers with points between them.
};

VersionInfo ReadVersionInfo();

}  // namespace tavolin
