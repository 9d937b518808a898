#include "script/formula/rounding.h"

#include <array>
#include <cmath>

#include "core/decimal_rounding.h"

namespace tavolin {
namespace {

constexpr std::array<long double, 5> kPowersOfTen = {1, 10, 100, 1000, 10000};

/// Dividing by the exact power of ten gives the real nearest to the decimal number, which is also what reading its
/// text gives; multiplying by an inexact tenth would leave most results one unit below it, so that 7 would not be 7.
long double RoundPositive(long double value, unsigned decimals) {
    const long double scale = decimals < kPowersOfTen.size() ? kPowersOfTen[decimals] : std::pow(10.0L, decimals);
    return RoundHalfUp(value * scale) / scale;
}

}  // namespace

long double RoundDecimals(long double value, unsigned decimals) {
    return value < 0 ? -RoundPositive(-value, decimals) : RoundPositive(value, decimals);
}

}  // namespace tavolin
