#include "script/formula/rounding.h"

#include <array>
#include <cmath>

namespace tavolin {
namespace {

constexpr std::array<double, 5> kPowersOfTen = {1, 10, 100, 1000, 10000};
constexpr std::array<long double, 5> kInversePowersOfTen = {1.0L, 0.1L, 0.01L, 0.001L, 0.0001L};

/// std::floor switches the processor's rounding mode twice, which costs more than the rest of a typical formula.
long double FloorOfPositive(long double value) {
    // From here on every real is a whole number, so adding it rounds to the nearest one.
    constexpr long double kWholeFrom = 0x1p63L;
    if (!(value < kWholeFrom)) return value;
    const long double nearest = (value + kWholeFrom) - kWholeFrom;
    return nearest - static_cast<int>(nearest > value);
}

long double RoundPositive(long double value, unsigned decimals) {
    if (decimals < kPowersOfTen.size()) {
        return FloorOfPositive(value * kPowersOfTen[decimals] + 0.5L) * kInversePowersOfTen[decimals];
    }
    const long double scale = std::pow(10.0L, decimals);
    return FloorOfPositive(value * scale + 0.5L) * (1 / scale);
}

}  // namespace

long double RoundDecimals(long double value, unsigned decimals) {
    return value < 0 ? -RoundPositive(-value, decimals) : RoundPositive(value, decimals);
}

}  // namespace tavolin
