#include "script/formula/rounding.h"

#include <array>
#include <cmath>

namespace tavolin {
namespace {

constexpr std::array<long double, 5> kPowersOfTen = {1, 10, 100, 1000, 10000};

/// std::floor switches the processor's rounding mode twice, which costs more than the rest of a typical formula.
long double FloorOfPositive(long double value) {
    // From here on every real is a whole number, so adding it rounds to the nearest one.
    constexpr long double kWholeFrom = 0x1p63L;
    if (!(value < kWholeFrom)) return value;
    const long double nearest = (value + kWholeFrom) - kWholeFrom;
    return nearest - static_cast<int>(nearest > value);
}

/// Dividing by the exact power of ten gives the real nearest to the decimal number, which is also what reading its
/// text gives; multiplying by an inexact tenth would leave most results one unit below it, so that 7 would not be 7.
long double RoundPositive(long double value, unsigned decimals) {
    const long double scale = decimals < kPowersOfTen.size() ? kPowersOfTen[decimals] : std::pow(10.0L, decimals);
    return FloorOfPositive(value * scale + 0.5L) / scale;
}

}  // namespace

long double RoundDecimals(long double value, unsigned decimals) {
    return value < 0 ? -RoundPositive(-value, decimals) : RoundPositive(value, decimals);
}

}  // namespace tavolin
