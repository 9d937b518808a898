#pragma once

#include <filesystem>

#include <QIcon>
#include <QPixmap>

namespace tavolin {

inline constexpr QSize kBackgroundSize(479, 296);

QIcon ProgramIcon();

/// The main window's picture when the installation has none that can be used.
QPixmap BuiltInBackground();

/// Raises `Error::Read` with the file's name when it is no picture.
QPixmap LoadPicture(const std::filesystem::path& file);

}  // namespace tavolin
