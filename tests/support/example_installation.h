#pragma once

#include <filesystem>

namespace tavolin {

/// Makes a `TestInstallation` or a `TestHost` a private copy of the installation that is built from examples/.
struct TheExample {};

/// Below the program folder: a married couple in 2023 with a business and notes, and a single client in 2024 with
/// two periods.
inline constexpr const char* kExampleCouple = "Eksempler/Holm.tvk";
inline constexpr const char* kExampleWithPeriods = "Eksempler/Lund.tvk";

/// Copies the example's data into an existing folder, without the executable, the note server or any user's folder.
void CopyExampleInstallation(const std::filesystem::path& folder);

}  // namespace tavolin
