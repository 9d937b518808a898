#include "core/number_text.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/decimal_amounts.h"

namespace tavolin {
namespace {

TEST(NumberText, TextToNumberReadsTheLeadingRun) {
    EXPECT_EQ(TextToNumber("12.50 kr"), 12.5);
    EXPECT_EQ(TextToNumber("12,50"), 12);
    EXPECT_EQ(TextToNumber("-7."), -7);
    for (const char* text : {"", "-.5", ".5", "-", "+5", "abc", "1.234.567", "5-3"}) {
        EXPECT_FALSE(TextToNumber(text)) << text;
    }
    EXPECT_FALSE(TextToNumber(std::string(5000, '9')));
}

TEST(NumberText, WholeTextsParseWithEitherMark) {
    EXPECT_EQ(ParseDecimal("+100,1"), 100.1L);
    EXPECT_EQ(ParseDecimal("-0.25"), -0.25L);
    for (const char* text : {"", "nan", "inf", "+-1", "1 ", "1.234,5"}) EXPECT_FALSE(ParseDecimal(text)) << text;
    EXPECT_EQ(ParseInteger("-12"), -12);
    EXPECT_FALSE(ParseInteger("99999999999"));
}

TEST(NumberText, ThousandsAreGroupedOnlyWhenTheyFit) {
    const std::tuple<const char*, int, const char*> cases[] = {{"1234567,89", 12, "1.234.567,89"},
                                                               {"1234567,89", 11, " 1234567,89"},
                                                               {"-1234", 6, "-1.234"},
                                                               {"-123", 6, "  -123"},
                                                               {"123456", 7, "123.456"},
                                                               {"123456", 3, "123456"},
                                                               {"1234", 0, "1234"},
                                                               {"", 2, "  "}};
    for (const auto& [text, width, shown] : cases) EXPECT_EQ(InsertThousandSeparators(text, width), shown);
}

TEST(NumberText, DecimalsHaveACommaAndZeroHasNoSign) {
    EXPECT_EQ(FormatDecimal(1234.5L, 2), "1234,50");
    EXPECT_EQ(FormatDecimal(1234.5L, 2, true), "-1234,50");
    EXPECT_EQ(FormatDecimal(0, 2, true), "0,00");
    EXPECT_EQ(FormatDecimal(-0.004L, 2), "0,00");
    EXPECT_EQ(FormatDecimal(1e300L, 0).size(), 301U);
    EXPECT_EQ(NormalizeDecimalComma("1,234,5"), "1.234.5");
    EXPECT_EQ(NormalizeDecimalComma("1.234,5"), "1.234,5");
}

/// The text of units / 10^decimals, with "." as the decimal mark.
std::string UnitsText(std::int64_t units, unsigned decimals) {
    std::string digits = std::to_string(std::llabs(units));
    if (decimals != 0) {
        digits.insert(0, (decimals + 1 > digits.size() ? decimals + 1 - digits.size() : 0), '0');
        digits.insert(digits.size() - decimals, 1, '.');
    }
    return units < 0 ? "-" + digits : digits;
}

TEST(NumberText, FewerDecimalsRoundHalfAwayFromZeroAsTheTextReads) {
    for (unsigned decimals = 1; decimals <= 4; ++decimals) {
        ForEveryAmount(200'000, [&](std::int64_t units) {
            const long double amount = AmountOf(units, decimals);
            for (unsigned fewer = 0; fewer < decimals; ++fewer) {
                const std::int64_t rounded = RoundUnits(units, decimals - fewer);
                // A negative amount that rounds to zero has no minus.
                ASSERT_EQ(FormatFixed(amount, fewer), UnitsText(rounded, fewer))
                    << units << " e-" << decimals << " to " << fewer;
            }
            ASSERT_EQ(FormatFixed(amount, decimals), UnitsText(units, decimals));
        });
    }
    // Past the everyday sizes and decimals, and the zeros of negative values.
    const std::tuple<long double, unsigned, const char*> cases[] = {{1e15L + 0.5L, 0, "1000000000000001"},
                                                                    {-1e15L - 0.5L, 0, "-1000000000000001"},
                                                                    {1e15L, 2, "1000000000000000.00"},
                                                                    {0.000025L, 5, "0.00003"},
                                                                    {-0.000025L, 5, "-0.00003"},
                                                                    {-0.0L, 0, "0"},
                                                                    {-0.0L, 2, "0.00"},
                                                                    {-0.004L, 2, "0.00"},
                                                                    {-0.0049999L, 2, "0.00"},
                                                                    {-0.005L, 2, "-0.01"},
                                                                    {-0.4L, 0, "0"},
                                                                    {-0.0000004L, 6, "0.000000"},
                                                                    {-1e-300L, 9, "0.000000000"},
                                                                    {-0.0L, 30, "0.000000000000000000000000000000"},
                                                                    {-1e-20L, 20, "-0.00000000000000000001"}};
    for (const auto& [value, decimals, expected] : cases) {
        EXPECT_EQ(FormatFixed(value, decimals), expected) << value << " to " << decimals;
        // Written with a comma, and negated, every zero is still one.
        const std::string negated = FormatDecimal(-value, static_cast<int>(decimals), true);
        EXPECT_EQ(negated, LocalizeDecimalPoint(expected)) << value << " to " << decimals;
    }
    EXPECT_EQ(FormatFixed(1e300L, 2).size(), 304U);
}

TEST(NumberText, SignsToggle) {
    EXPECT_EQ(ToggleSign(""), "");
    EXPECT_EQ(ToggleSign("+5"), "-5");
    EXPECT_EQ(ToggleSign("5"), "-5");
    EXPECT_EQ(ToggleSign("-5"), "5");
    EXPECT_EQ(ToggleSign("-5", true), "+5");
}

TEST(NumberText, TableWidths) {
    for (const auto& [digits, width] : {std::pair(3, 3), {4, 5}, {6, 7}, {7, 9}, {61, 80}}) {
        EXPECT_EQ(WidthWithSeparators(digits), width);
    }
    for (const auto& [needed, width] : {std::pair(59, 60), {60, 70}, {70, 80}, {80, 80}, {81, 85}, {5000, 1000}}) {
        EXPECT_EQ(RoundUpLineWidth(needed), width);
    }
}

}  // namespace
}  // namespace tavolin
