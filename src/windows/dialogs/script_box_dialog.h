#pragma once

#include <optional>

class QWidget;

namespace tavolin {

class EDialogBox;
enum class ButtonSignal;

/// Shows a dialog box of the script, without a beep, until one of its buttons is pressed.
/// Nothing when the program closes it without one.
std::optional<ButtonSignal> ShowScriptBox(QWidget* parent, const EDialogBox& box);

}  // namespace tavolin
