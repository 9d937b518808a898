#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <QString>

// The border between the logic's Windows-1252 and Qt's Unicode. A UTF-8 literal goes to Qt as it is.

namespace tavolin {

QString ToQString(std::string_view text);

/// Characters outside Windows-1252 become "?".
std::string FromQString(QStringView text);

bool FitsWindows1252(QStringView text);

QString PathToQString(const std::filesystem::path& path);
std::filesystem::path PathFromQString(const QString& name);

}  // namespace tavolin
