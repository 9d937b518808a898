#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

// Amounts are decimal and reals binary: 0,265 is held a hair below itself, and 0,53 * 100 a hair below 53. Wherever a
// half or a whole number is decided, a real that lies within a hair of one is taken to lie on it, as its decimal text
// reads. A hair is about the eighteenth significant digit, just past the digits that an 80-bit real holds for sure:
// 8 to 16 units in its last place, several times what reading a text and a short calculation can be off.
// Comparisons are not decided here; they have their own, far wider tolerance.

namespace tavolin {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Amounts are calculated as 80-bit extended reals; any other width rounds differently");

namespace decimal_hair {

/// A hair is 2^-60 of the magnitude...
inline constexpr int kRelativeBits = 60;
inline constexpr long double kRelative = 1.0L / static_cast<long double>(1ULL << kRelativeBits);
/// ...but no more than 2^-5 of a unit, which it reaches at 2^55: the reals beyond hold few or no digits past the one
/// decided, and a hair must stay small beside a half.
inline constexpr int kLargestBits = 5;
inline constexpr long double kLargest = 1.0L / (1 << kLargestBits);
inline constexpr long double kLargestFrom = kLargest / kRelative;
/// From here on every real is a whole number.
inline constexpr long double kWholeFrom = 0x1p63L;

inline long double Of(long double magnitude) {
    return magnitude < kLargestFrom ? magnitude * kRelative : kLargest;
}

}  // namespace decimal_hair

/// The whole number nearest to a magnitude that is 0 or more; a half, or a hair below one, goes up.
inline long double RoundHalfUp(long double magnitude) {
    using namespace decimal_hair;
    if (!(magnitude < kWholeFrom)) return magnitude;
    // Every calculated value takes this way, so the hair is added with the magnitude.
    const long double raised =
        magnitude < kLargestFrom ? magnitude * (1 + kRelative) + 0.5L : magnitude + (0.5L + kLargest);
    // std::floor switches the processor's rounding mode twice, which costs more than the rest of a typical formula.
    // Beyond 2^63 every real is whole, so adding it rounds to the nearest whole number.
    const long double nearest = (raised + kWholeFrom) - kWholeFrom;
    return nearest - static_cast<int>(nearest > raised);
}

/// Whether a magnitude held exactly as `scaled / 2^fractionBits`, with 1 to 127 such bits, rounds up from its whole
/// part by the same rule.
inline bool RoundsUp(unsigned __int128 scaled, int fractionBits) {
    using Wide = unsigned __int128;
    const Wide half = Wide{1} << (fractionBits - 1);
    const Wide rest = scaled & (2 * half - 1);
    const Wide hair = std::min(scaled >> decimal_hair::kRelativeBits, half >> (decimal_hair::kLargestBits - 1));
    return rest + hair >= half;
}

/// The whole number nearest to the value, halves away from zero; a hair below a half goes away from zero too.
inline long double RoundAsDecimal(long double value) {
    return std::copysign(RoundHalfUp(std::fabs(value)), value);
}

/// Rounds half away from zero, with the value's sign. A half is decided as the value's decimal text reads, so that
/// 0,265 at 2 decimals is 0,27 although its real lies a hair below 0,265.
inline long double RoundDecimals(long double value, unsigned decimals) {
    constexpr std::array<long double, 5> kPowersOfTen = {1, 10, 100, 1000, 10000};
    // Dividing by the exact power of ten gives the real nearest to the decimal number, which is also what reading its
    // text gives; multiplying by an inexact tenth would leave most results one unit below it, so that 7 would not be 7.
    const long double scale = decimals < kPowersOfTen.size() ? kPowersOfTen[decimals] : std::pow(10.0L, decimals);
    return RoundAsDecimal(value * scale) / scale;
}

/// How far a real may lie from the decimal that it stands for, when it was calculated from amounts as large as
/// `magnitude`.
inline long double HairOf(long double magnitude) {
    return decimal_hair::Of(std::fabs(magnitude));
}

/// The largest whole number not above the value; a hair below a whole number is that number.
inline long double FloorAsDecimal(long double value) {
    return std::floor(value + HairOf(value));
}

/// The whole part of the value, toward zero; within `hair` of a whole number, that number.
inline long double TruncateAsDecimal(long double value, long double hair) {
    return std::copysign(std::floor(std::fabs(value) + hair), value);
}

/// The whole part of the value, toward zero; a hair from a whole number is that number.
inline long double TruncateAsDecimal(long double value) {
    return TruncateAsDecimal(value, HairOf(value));
}

/// The value less its whole part, with the value's sign; 0 within `hair` of a whole number.
inline long double FractionAsDecimal(long double value, long double hair) {
    const long double fraction = value - TruncateAsDecimal(value, hair);
    return std::fabs(fraction) <= hair ? 0 : fraction;
}

/// The value less its whole part, with the value's sign; 0 for a value a hair from a whole number.
inline long double FractionAsDecimal(long double value) {
    return FractionAsDecimal(value, HairOf(value));
}

}  // namespace tavolin
