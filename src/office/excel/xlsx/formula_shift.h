#pragma once

#include <string>
#include <string_view>

namespace tavolin {

/// The formula as it reads when it is copied so many rows down and columns to the right: every reference without a
/// "$" moves along, and wraps around at the edge of the sheet.
std::string ShiftFormula(std::string_view formula, int rows, int columns);

}  // namespace tavolin
