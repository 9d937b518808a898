#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "script/formula/colour_names.h"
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
