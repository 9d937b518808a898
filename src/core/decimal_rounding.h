#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

// Amounts are decimal and reals binary: 0,265 is held a hair below itself, and 0,53 * 100 a hair below 53. Wherever a
// half or a whole number is decided, a real that lies within a hair of one is taken to lie on it, as its decimal text
// reads. A hair is about the eighteenth significant digit, just past the digits that an 80-bit real holds for sure:
// 8 to 16 units in its last place, several times what reading a text and a short calculation can be off. A real that
// a sum or a difference brought down from larger amounts carries the distance of those amounts, and its hair grows
// with it; a real that is truly off a half by more, such as 1/3 or a text of 18 digits, stays where it is.
// The script's comparisons are not decided here; they have their own, far wider tolerance.

namespace tavolin {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Amounts are calculated as 80-bit extended reals; any other width rounds differently");

/// A real calculated from decimal amounts, with a bound on how far it may lie from the decimal number that exact
/// arithmetic gives: `Reach` units of 2^-64. A real read from a text, or held by a variable, lies within half a unit in
/// its last place, which is its own size in these units; an exact one, such as a truth, may have none. A sum of such
/// reals lies as far from its decimal as its operands do: 100000,55 - 99999,20 is off by some 10^-15, which is a
/// million times the hair of 1,35.
struct DecimalReal {
    long double Value = 0;
    /// A bound needs no more digits than a double holds, and an 80-bit real costs far more to move.
    double Reach = 0;
};

namespace decimal_hair {

/// A hair is 2^-60 of the magnitude, or four times the reach of a calculated real where that is more...
inline constexpr int kRelativeBits = 60;
inline constexpr long double kRelative = 1.0L / static_cast<long double>(1ULL << kRelativeBits);
inline constexpr long double kReachesPerMagnitude = 0.25L;
/// ...but no more than 2^-5 of a unit, which it reaches at 2^55: the reals beyond hold few or no digits past the one
/// decided, and a hair must stay small beside a half.
inline constexpr int kLargestBits = 5;
inline constexpr long double kLargest = 1.0L / (1 << kLargestBits);
/// From here on every real is a whole number.
inline constexpr long double kWholeFrom = 0x1p63L;

/// The largest magnitude whose hair is its own 2^-60.
inline constexpr long double kLargestFrom = kLargest / kRelative;

inline long double Of(long double magnitude, long double reach = 0) {
    // Branches that hardly ever turn cost less than conditional moves of 80-bit reals.
    if (magnitude < kLargestFrom && reach * kReachesPerMagnitude <= magnitude) [[likely]]
        return magnitude * kRelative;
    return std::min(std::max(magnitude, reach * kReachesPerMagnitude) * kRelative, kLargest);
}

}  // namespace decimal_hair

/// A real read from a text or a variable.
inline DecimalReal AsRead(long double value) {
    return {value, static_cast<double>(std::fabs(value))};
}

/// Each operation adds the operands' reaches, as far as they carry into the result, and half a unit of its own.
inline DecimalReal operator+(const DecimalReal& a, const DecimalReal& b) {
    const long double sum = a.Value + b.Value;
    return {sum, a.Reach + b.Reach + static_cast<double>(std::fabs(sum))};
}

inline DecimalReal operator-(const DecimalReal& a, const DecimalReal& b) {
    const long double difference = a.Value - b.Value;
    return {difference, a.Reach + b.Reach + static_cast<double>(std::fabs(difference))};
}

inline DecimalReal operator*(const DecimalReal& a, const DecimalReal& b) {
    const long double product = a.Value * b.Value;
    return {product,
            static_cast<double>(a.Reach * std::fabs(b.Value) + b.Reach * std::fabs(a.Value) + std::fabs(product))};
}

inline DecimalReal operator/(const DecimalReal& a, const DecimalReal& b) {
    const long double quotient = a.Value / b.Value;
    return {quotient,
            static_cast<double>((a.Reach + std::fabs(quotient) * b.Reach) / std::fabs(b.Value) + std::fabs(quotient))};
}

inline DecimalReal& operator+=(DecimalReal& total, long double amount) {
    return total = total + AsRead(amount);
}

/// How far a real may lie from the decimal that it stands for.
inline long double HairOf(const DecimalReal& real) {
    return decimal_hair::Of(std::fabs(real.Value), real.Reach);
}

/// How far a real may lie from the decimal that it stands for, when it was calculated from amounts as large as
/// `magnitude` without a sum of amounts far larger.
inline long double HairOf(long double magnitude) {
    return HairOf(DecimalReal{magnitude});
}

/// Whether a calculated real stands for zero, as the decimal numbers that it was calculated from read: 0,05 - (0,01 +
/// 0,04) is 0 although its real is not. A real read from a text or a variable is 0 only when it is 0.
inline bool IsZeroAsDecimal(const DecimalReal& real) {
    return std::fabs(real.Value) <= HairOf(real);
}

/// The sign of `a - b` as their decimal numbers read: 0 when the difference stands for zero, else -1 or 1.
inline int CompareAsDecimal(const DecimalReal& a, const DecimalReal& b) {
    const DecimalReal difference = a - b;
    if (IsZeroAsDecimal(difference)) return 0;
    return difference.Value < 0 ? -1 : 1;
}

/// The whole number nearest to a magnitude that is 0 or more; a half, or a hair below one, goes up.
inline long double RoundHalfUp(long double magnitude, long double reach = 0) {
    using namespace decimal_hair;
    if (!(magnitude < kWholeFrom)) return magnitude;
    const long double raised = magnitude + Of(magnitude, reach) + 0.5L;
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

namespace decimal_hair {

/// The whole number nearest to the value, halves away from zero, with the sign even of a zero. Branches cost less here
/// than taking the sign apart.
inline long double RoundAwayFromZero(long double value, long double reach) {
    if (value < 0) return -RoundHalfUp(-value, reach);
    return value > 0 ? RoundHalfUp(value, reach) : value;
}

/// A table of its own: one inside the function would be built anew at each call.
inline constexpr std::array<long double, 5> kPowersOfTen = {1, 10, 100, 1000, 10000};

}  // namespace decimal_hair

/// The whole number nearest to the value, halves away from zero; a hair below a half goes away from zero too.
inline long double RoundAsDecimal(const DecimalReal& real) {
    return decimal_hair::RoundAwayFromZero(real.Value, real.Reach);
}

inline long double RoundAsDecimal(long double value) {
    return decimal_hair::RoundAwayFromZero(value, 0);
}

/// Rounds half away from zero, with the value's sign. A half is decided as the decimal number reads that the real
/// stands for, so that 0,265 at 2 decimals is 0,27 although its real lies a hair below 0,265.
inline long double RoundDecimals(const DecimalReal& real, unsigned decimals) {
    using decimal_hair::kPowersOfTen;
    // Dividing by the exact power of ten gives the real nearest to the decimal number, which is also what reading its
    // text gives; multiplying by an inexact tenth would leave most results one unit below it, so that 7 would not be 7.
    const long double scale = decimals < kPowersOfTen.size() ? kPowersOfTen[decimals] : std::pow(10.0L, decimals);
    return decimal_hair::RoundAwayFromZero(real.Value * scale, real.Reach * scale) / scale;
}

/// What a text of `decimals` writes for a calculated real; a count below 0 writes all that the real holds.
inline long double RoundedForText(const DecimalReal& real, int decimals) {
    return decimals >= 0 ? RoundDecimals(real, static_cast<unsigned>(decimals)) : real.Value;
}

/// A value read from a text or a variable, rounded to decimals by the same rule.
inline long double RoundDecimals(long double value, unsigned decimals) {
    return RoundDecimals(DecimalReal{value}, decimals);
}

/// The largest whole number not above the value; a hair below a whole number is that number.
inline long double FloorAsDecimal(const DecimalReal& real) {
    return std::floor(real.Value + HairOf(real));
}

inline long double FloorAsDecimal(long double value) {
    return FloorAsDecimal(DecimalReal{value});
}

/// The whole part of the value, toward zero; within `hair` of a whole number, that number.
inline long double TruncateAsDecimal(long double value, long double hair) {
    return std::copysign(std::floor(std::fabs(value) + hair), value);
}

/// The whole part of the value, toward zero; a hair from a whole number is that number.
inline long double TruncateAsDecimal(const DecimalReal& real) {
    return TruncateAsDecimal(real.Value, HairOf(real));
}

inline long double TruncateAsDecimal(long double value) {
    return TruncateAsDecimal(DecimalReal{value});
}

/// The value less its whole part, with the value's sign; 0 within `hair` of a whole number.
inline long double FractionAsDecimal(long double value, long double hair) {
    const long double fraction = value - TruncateAsDecimal(value, hair);
    return std::fabs(fraction) <= hair ? 0 : fraction;
}

/// The value less its whole part, with the value's sign; 0 for a value a hair from a whole number.
inline long double FractionAsDecimal(const DecimalReal& real) {
    return FractionAsDecimal(real.Value, HairOf(real));
}

inline long double FractionAsDecimal(long double value) {
    return FractionAsDecimal(DecimalReal{value});
}

}  // namespace tavolin
