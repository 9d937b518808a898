#include "core/short_decimal.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/decimal_rounding.h"
#include "core/text.h"

namespace tavolin {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "The layout of an 80-bit extended real is relied on");

/// A number of this many digits, and ten to this power, are exact both as 64-bit integers and as reals.
constexpr unsigned kExactDigits = 19;
constexpr unsigned kMaxDecimals = 4;
constexpr long double kTooLarge = 1e15L;

constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, kExactDigits + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

/// |value| * 10^decimals, rounded as its decimal text reads.
std::uint64_t ScaledMagnitude(long double value, unsigned decimals) {
    using Wide = unsigned __int128;
    constexpr int kWideBits = 128;
    constexpr int kExponentMask = 0x7FFF;
    constexpr int kExponentOfWholeMantissa = 16383 + 63;

    struct {
        std::uint64_t Mantissa;
        std::uint16_t SignAndExponent;
    } bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int shift = kExponentOfWholeMantissa - (bits.SignAndExponent & kExponentMask);
    if (shift >= kWideBits) return 0;

    const Wide scaled = Wide{bits.Mantissa} * kPowersOfTen[decimals];
    const auto whole = static_cast<std::uint64_t>(scaled >> shift);
    return whole + (RoundsUp(scaled, shift) ? 1 : 0);
}

}  // namespace

std::optional<long double> ParseShortDecimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    std::uint64_t digits = 0;
    unsigned digitCount = 0;
    unsigned decimals = 0;
    bool afterMark = false;
    for (const char character : text.substr(negative ? 1 : 0)) {
        if (IsDigit(character)) {
            digits = digits * 10 + static_cast<unsigned>(character - '0');
            ++digitCount;
            decimals += afterMark ? 1 : 0;
        } else if ((character == '.' || character == ',') && !afterMark) {
            afterMark = true;
        } else {
            return std::nullopt;
        }
    }
    if (digitCount == 0 || digitCount > kExactDigits) return std::nullopt;
    // One division of two exact numbers is rounded correctly.
    const long double magnitude = static_cast<long double>(digits) / static_cast<long double>(kPowersOfTen[decimals]);
    return negative ? -magnitude : magnitude;
}

std::optional<std::string> FormatShortDecimal(long double value, unsigned decimals) {
    if (decimals > kMaxDecimals || !(std::fabs(value) < kTooLarge)) return std::nullopt;
    std::array<char, kExactDigits + 3> buffer{};
    auto first = buffer.end();
    std::uint64_t rest = ScaledMagnitude(value, decimals);
    for (unsigned written = 0; rest != 0 || written <= decimals; ++written, rest /= 10) {
        if (written == decimals && decimals != 0) *--first = '.';
        *--first = static_cast<char>('0' + rest % 10);
    }
    if (std::signbit(value)) *--first = '-';
    return std::string(first, buffer.end());
}

}  // namespace tavolin
