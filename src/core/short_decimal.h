#pragma once

#include <optional>
#include <string>
#include <string_view>

// The standard library converts a long double with arbitrary precision, which takes several times as long as
// calculating a formula. For everyday amounts these give the very same results with integer arithmetic, and for
// anything else nothing. Use them through `ParseDecimal` and `FormatFixed`.

namespace tavolin {

/// An optional minus and up to 19 digits, with an optional "." or "," among them.
std::optional<long double> ParseShortDecimal(std::string_view text);

/// Up to 15 digits before the point and 4 after it.
std::optional<std::string> FormatShortDecimal(long double value, unsigned decimals);

}  // namespace tavolin
