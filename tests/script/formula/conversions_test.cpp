#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "core/clock.h"
#include "script/formula/colour_names.h"
#include "script/formula/date_input.h"
#include "script/formula/replace_with_value.h"
#include "script/formula/rounding.h"

namespace tavolin {
namespace {

TEST(ColourNames, MayBeAbbreviatedAndBright) {
    const std::tuple<const char*, int, int> cases[] = {
        {"RED", 4, 4}, {"R", 4, 4},    {"RED+", 12, 4},   {"GR+", 10, 2},  {"GRA", 7, 7}, {"YELLOW", 14, 6},
        {"+", 8, 0},   {"red", 14, 1}, {"WHITE+", 15, 7}, {"REDS", 14, 1}, {"", 14, 1}};
    for (const auto& [name, foreground, background] : cases) {
        EXPECT_EQ(ColourNameToFgCode(name), foreground) << name;
        EXPECT_EQ(ColourNameToBgCode(name), background) << name;
    }
}

TEST(DateInput, AcceptsTheUsualWaysOfTyping) {
    const Clock::Fixed clock({TDateValue::Parse("01.06.2024")});
    const std::pair<std::string, const char*> cases[] = {
        {"1-5-25", "01.05.2025"},    {"1,5,26", "01.05.1926"},    {"1o.O5.2024", "10.05.2024"},
        {"2024.5.17", "17.05.2024"}, {"0.5.17", "17.05.2000"},    {"31.4.2024", "30.04.2024"},
        {"29/2/2023", "28.02.2023"}, {"29.2.2024", "29.02.2024"}, {"29.2.2100", "28.02.2100"},
        {"1524", "01.05.2024"},      {"11224", "01.12.2024"},     {"17524", "17.05.2024"},
        {"0152024", "01.05.2024"},   {"170524", "17.05.2024"},    {"991231", "31.12.1999"},
        {"152024", "01.05.2024"},    {"17052024", "17.05.2024"},  {"20240517", "17.05.2024"}};
    for (auto [text, expected] : cases) {
        EXPECT_EQ(NormalizeDateText(text), 0U) << text;
        EXPECT_EQ(text, expected);
    }
}

TEST(DateInput, GivesThePositionOfTheFault) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 1},         {"123", 1},     {"123456789", 1}, {"12 05 2024", 3}, {"30.2.2024", 10},     {"15.5.1900", 10},
        {"1.1.2200", 9}, {"1.13.24", 8}, {"1.5", 4},       {"1..24", 6},      {"1.1.4294969320", 15}};
    for (auto [text, position] : cases) EXPECT_EQ(NormalizeDateText(text), position) << text;
}

TEST(Rounding, GoesHalfAwayFromZeroAndDividesByThePowerOfTen) {
    EXPECT_EQ(RoundDecimals(2.5L, 0), 3);
    EXPECT_EQ(RoundDecimals(-2.5L, 0), -3);
    EXPECT_TRUE(std::signbit(RoundDecimals(-0.4L, 0)));
    EXPECT_EQ(RoundDecimals(-12.3456L, 2), -12.35L);

    const std::pair<long double, long double> powers[] = {{1, 1},        {1e1L, 1e-1L}, {1e2L, 1e-2L}, {1e3L, 1e-3L},
                                                          {1e4L, 1e-4L}, {1e5L, 1e-5L}, {1e6L, 1e-6L}};
    std::mt19937_64 random;
    for (int round = 0; round < 20000; ++round) {
        const unsigned decimals = random() % std::size(powers);
        const auto [scale, inverse] = powers[decimals];
        // Amounts of every size, half of them on a tie.
        const long double value =
            static_cast<long double>(random() >> random() % 64) / 2 * inverse * (round % 2 ? 1 : 3.7L);
        ASSERT_EQ(RoundDecimals(value, decimals), std::floor(value * scale + 0.5L) / scale) << value;
    }
}

TEST(Rounding, GivesTheRealThatTheDecimalNumbersTextReadsAs) {
    std::mt19937_64 random;
    for (int round = 0; round < 20000; ++round) {
        const unsigned decimals = round % 5;
        // Up to sixteen digits, most of them short.
        const std::string text = std::to_string(random() >> (11 + random() % 53)) + "e-" + std::to_string(decimals);
        long double read = 0;
        std::from_chars(text.data(), text.data() + text.size(), read);
        ASSERT_EQ(RoundDecimals(read, decimals), read) << text;
        ASSERT_EQ(RoundDecimals(-read, decimals), -read) << text;
    }
}

TEST(ReplaceWithValue, QuotesTextsAndStepsToParents) {
    const std::tuple<std::string, const char*, const char*> cases[] = {{"x=[]+1", "Hansen", R"(x="Hansen"+1)"},
                                                                       {"x=[]", "12,5", "x=12,5"},
                                                                       {"x=[]", "-3", "x=-3"},
                                                                       {"x=[]", "-a", R"(x="-a")"},
                                                                       {"x=[]", R"("a")", R"(x="a")"},
                                                                       {"x=[]1", "", "x=1"},
                                                                       {R"("[]..X")", "A.B.C", R"("A.B.X")"},
                                                                       {R"("[]...X")", "A.B.C", R"("A.X")"}};
    for (auto [text, value, expected] : cases) {
        EXPECT_TRUE(ReplaceWithValue(text, text.find('['), text.find(']'), value));
        EXPECT_EQ(text, expected);
    }
    for (const char* orphan : {"", "A", ".A"}) {
        std::string text = "[]..X";
        EXPECT_FALSE(ReplaceWithValue(text, 0, 1, orphan));
        EXPECT_EQ(text, "[]..X");
    }
}

}  // namespace
}  // namespace tavolin
