#pragma once

#include <limits>

namespace tavolin {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Amounts are calculated as 80-bit extended reals; any other width rounds differently");

/// Rounds half away from zero: floor(|value| * 10^decimals + 0.5) / 10^decimals, with the value's sign.
long double RoundDecimals(long double value, unsigned decimals);

}  // namespace tavolin
