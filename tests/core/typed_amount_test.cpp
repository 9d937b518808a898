#include "core/typed_amount.h"

#include <algorithm>
#include <random>

#include <gmock/gmock.h>

namespace tavolin {
namespace {

/// The digits with the separator between groups of three, counted from the right.
std::string Grouped(std::string digits, char separator) {
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, 1, separator);
    return digits;
}

std::string RandomDigits(std::mt19937& random, std::size_t length) {
    std::string digits;
    for (std::size_t i = 0; i < length; ++i) digits += static_cast<char>('0' + random() % 10);
    if (digits.size() > 1 && digits.front() == '0') digits.front() = '1';
    return digits;
}

TEST(TypedAmount, EveryWayOfGroupingASignAndLettersForDigitsGiveTheSameNumber) {
    std::mt19937 random;
    for (int round = 0; round < 3000; ++round) {
        const std::string whole = RandomDigits(random, 1 + round % 15);
        const std::string decimals = RandomDigits(random, round % 4);
        const bool negative = round % 3 == 0;
        const std::string comma = decimals.empty() ? "" : "," + decimals;
        const std::string expected = (negative ? "-" : "") + whole + comma;
        SCOPED_TRACE(expected);
        for (const char separator : {'.', ' ', '\xA0'}) {
            const std::string number = Grouped(whole, separator) + comma;
            std::string withLetters = number;
            std::ranges::replace(withLetters, '0', round % 2 ? 'O' : 'o');
            std::ranges::replace(withLetters, '1', 'l');
            for (const std::string& typed : {number, withLetters}) {
                SCOPED_TRACE(typed);
                const TypedAmount read = ReadTypedAmount(negative ? "(" + typed + ")" : typed, 2);
                EXPECT_EQ(read.Text, expected);
                EXPECT_EQ(read.Refusal, "");
                if (negative) {
                    EXPECT_EQ(ReadTypedAmount("-" + typed, 2).Text, expected);
                }
            }
        }
    }
}

TEST(TypedAmount, ANonBreakingSpaceGroupsAndIsRefusedAsABlankIs) {
    using enum TypedAmount::Reading;
    const struct {
        const char* Typed;
        const char* Text;
        TypedAmount::Reading Kind;
    } cases[] = {
        {"\xA0"
         "480\xA0"
         "000\xA0",
         "480000", Number},
        {"480\xA0"
         "000 000,5",
         "480000000,5", Number},
        {"12,50\xA0kr", "12,50", Number},
        {"kr\xA0"
         "12",
         "kr\xA0"
         "12",
         NoNumber},
    };
    for (const auto& [typed, text, kind] : cases) {
        EXPECT_EQ(ReadTypedAmount(typed, 2).Text, text) << typed;
        EXPECT_EQ(ReadTypedAmount(typed, 2).Kind, kind) << typed;
    }
    for (const char* typed : {"480\xA0"
                              "00",
                              "1\xA0"
                              "23\xA0"
                              "456",
                              "12\xA0"
                              "34 kr",
                              "1.234\xA0"
                              "567"}) {
        const TypedAmount read = ReadTypedAmount(typed, 2);
        EXPECT_EQ(read.Text, "") << typed;
        EXPECT_THAT(read.Refusal, testing::HasSubstr(std::string("\"") + typed + "\" kan ikke")) << typed;
    }
}

}  // namespace
}  // namespace tavolin
