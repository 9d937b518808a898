#pragma once

#include <string_view>

#include "core/error.h"

namespace tavolin {

class FormWindow;
class TTavoDoc;

/// The form of the script in which the user chooses the new year and what goes with it.
inline constexpr std::string_view kYearFormName = "NytYear";

/// Before the form is built: offers to save, and lists the installed years. An error refuses the change.
Error PrepareYearDialog(TTavoDoc& document);

/// Shows the form, removes it, and changes the year as chosen. `Error::Cancelled` when nothing was to be done;
/// a failure raises.
Error RunYearDialog(TTavoDoc& document, FormWindow& window);

}  // namespace tavolin
