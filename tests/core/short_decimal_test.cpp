#include "core/short_decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "core/decimal_rounding.h"

namespace tavolin {
namespace {

/// The text of the value with so many decimals, as the standard library writes it.
std::string Fixed(long double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, decimals).ptr;
    return {buffer.begin(), end};
}

TEST(ShortDecimal, AgreesWithTheStandardLibraryToTheLastBitButAHalfGoesAwayFromZero) {
    std::mt19937_64 random;
    int halves = 0;
    for (int round = 0; round < 20000; ++round) {
        // Short binary fractions lie exactly between two decimal ones.
        const auto mantissa = static_cast<long double>(random() >> random() % 64);
        const long double value = std::ldexp(round % 2 ? mantissa : -mantissa, -15 - static_cast<int>(random() % 8));
        const int decimals = round % 5;
        std::string text = Fixed(value, decimals);
        // These binary fractions have at most 22 decimals, so the rest is exact.
        const std::string exact = Fixed(value, decimals + 30);
        const std::string rest = "0." + exact.substr(exact.size() - 30);
        long double fraction = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), fraction);
        const long double unit = std::pow(10.0L, -decimals);
        if (std::fabs(fraction - 0.5L) <= decimal_hair::Of(std::fabs(value) / unit)) {
            ++halves;
            text = Fixed(value + std::copysign(unit / 2, value), decimals);
        }
        long double read = 0;
        std::from_chars(text.data(), text.data() + text.size(), read);

        ASSERT_EQ(FormatShortDecimal(value, decimals), text) << exact;
        ASSERT_EQ(ParseShortDecimal(text), read) << text;
    }
    EXPECT_GT(halves, 10);
    EXPECT_EQ(FormatShortDecimal(0.125L, 2), "0.13");
    EXPECT_EQ(FormatShortDecimal(-0.125L, 2), "-0.13");
    EXPECT_EQ(FormatShortDecimal(0.375L, 2), "0.38");
    EXPECT_EQ(FormatShortDecimal(2.5L, 0), "3");
    EXPECT_EQ(FormatShortDecimal(1e-300L, 2), "0.00");
    EXPECT_EQ(FormatShortDecimal(2e15L, 4), std::nullopt);
    EXPECT_EQ(ParseShortDecimal("99999999999999999999"), std::nullopt);
}

}  // namespace
}  // namespace tavolin
