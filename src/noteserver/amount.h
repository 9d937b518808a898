#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavolin {

/// An amount in whole øre, so that sums are exact.
using Amount = std::int64_t;

double ToKroner(Amount amount);

/// "-1.234,50"
std::string FormatAmount(Amount amount);

/// Reads an optional sign, at most twelve digits and at most two decimals after a comma. Points may only group
/// thousands, so that "1.5" is refused rather than taken for 15.
std::optional<Amount> ParseNoteAmount(std::string_view text);

}  // namespace tavolin
