#pragma once

#include <string_view>

#include "core/error.h"

namespace tavolin {

/// Ends the evaluation of a faulty code. The trace names the operation that found the fault.
[[noreturn]] void RaiseTemplateError(std::string_view detail, std::string_view trace);

/// Ends the evaluation of a code whose variable could not be read, with the document's error.
[[noreturn]] void RaiseValueNotFound(Error index, std::string_view varName, std::string_view trace);

}  // namespace tavolin
