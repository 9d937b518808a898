#pragma once

#include <optional>
#include <string>

class QWidget;

namespace tavolin {

/// Asks for the name of a new colour scheme. Gives it as it was typed, never blank; nothing when cancelled.
std::optional<std::string> AskSettingName(QWidget* parent);

}  // namespace tavolin
