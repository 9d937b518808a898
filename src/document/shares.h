#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/date_value.h"

namespace tavolin {

/// A share or an amount that is no greater than this counts as none.
inline constexpr double kShareTolerance = 0.0005;

constexpr bool IsNoShare(long double share) {
    return share <= kShareTolerance;
}

constexpr bool IsWholeShare(long double share) {
    return share >= 1 - kShareTolerance;
}

/// 1 January to 31 December.
DateRange WholeYear(int year);

/// The number at the start of a text, with either decimal mark. Nothing when there is none, or when it goes on with a
/// second mark as "1.234,50" does, which would else be read a thousand times too small.
std::optional<long double> ParseAmount(std::string_view text);

}  // namespace tavolin
