#pragma once

namespace tavolin {

/// Rounds half away from zero, with the value's sign. A half is decided as the value's decimal text reads, so that
/// 0,265 at 2 decimals is 0,27 although its real lies a hair below 0,265.
long double RoundDecimals(long double value, unsigned decimals);

}  // namespace tavolin
