#pragma once

#include "core/error.h"

namespace tavolin {

class TTavoForm;
struct PrintContext;

/// Prints a screen form and then its notes as a printer document of its own, with the form's caption at the head of
/// each sheet, and the firm and the time at the foot. `Error::PrintCancelled` when the user declines it as too wide.
/// The form keeps its layout for the screen.
Error PrintScreenForm(const PrintContext& context, TTavoForm& form);

}  // namespace tavolin
