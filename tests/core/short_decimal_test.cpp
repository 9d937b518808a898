#include "core/short_decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

namespace tavolin {
namespace {

TEST(ShortDecimal, AgreesWithTheStandardLibraryToTheLastBit) {
    std::mt19937_64 random;
    for (int round = 0; round < 20000; ++round) {
        // Short binary fractions lie exactly between two decimal ones.
        const auto mantissa = static_cast<long double>(random() >> random() % 64);
        const long double value = std::ldexp(round % 2 ? mantissa : -mantissa, -15 - static_cast<int>(random() % 8));
        const int decimals = round % 5;
        std::array<char, 32> buffer{};
        const auto end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, decimals).ptr;
        const std::string text(buffer.begin(), end);
        long double read = 0;
        std::from_chars(buffer.begin(), end, read);

        ASSERT_EQ(FormatShortDecimal(value, decimals), text);
        ASSERT_EQ(ParseShortDecimal(text), read) << text;
    }
    EXPECT_EQ(FormatShortDecimal(0.125L, 2), "0.12");
    EXPECT_EQ(FormatShortDecimal(0.375L, 2), "0.38");
    EXPECT_EQ(FormatShortDecimal(1e-300L, 2), "0.00");
    EXPECT_EQ(FormatShortDecimal(2e15L, 4), std::nullopt);
    EXPECT_EQ(ParseShortDecimal("99999999999999999999"), std::nullopt);
}

}  // namespace
}  // namespace tavolin
