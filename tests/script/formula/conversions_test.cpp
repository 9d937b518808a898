#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "core/decimal_rounding.h"
#include "script/formula/colour_names.h"
#include "script/formula/replace_with_value.h"
#include "support/decimal_amounts.h"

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
    EXPECT_EQ(RoundDecimals(0x1p63L + 2048, 2), 0x1p63L + 2048) << "a real this large is whole";
    EXPECT_EQ(RoundDecimals(0x1p62L + 0.5L, 0), 0x1p62L + 1);
}

TEST(Rounding, DecidesAHalfAsTheDecimalTextReads) {
    // 0,265 is held a hair below itself, 0,525 a hair above.
    for (unsigned decimals = 1; decimals <= 4; ++decimals) {
        ForEveryAmount(2'000'000, [&](std::int64_t units) {
            const long double amount = AmountOf(units, decimals);
            for (unsigned fewer = 0; fewer < decimals; ++fewer) {
                const long double expected = AmountOf(RoundUnits(units, decimals - fewer), fewer);
                ASSERT_EQ(RoundDecimals(amount, fewer), expected) << units << " e-" << decimals << " to " << fewer;
            }
        });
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
