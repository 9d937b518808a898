#include "core/typed_amount.h"

#include <algorithm>
#include <optional>
#include <random>

#include <gmock/gmock.h>

#include "core/encoding.h"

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

TEST(TypedAmount, AnExponentIsRefusedAsATextThatIsNoAmount) {
    using enum TypedAmount::Reading;
    const auto noAmount = [](std::string_view text) {
        return "\"" + std::string(text) + "\" er ikke et beløb. Skriv det fx som 1.234,50."_dk;
    };
    const struct {
        const char* Typed;
        TypedAmount::Reading Kind;
        const char* Text;
    } cases[] = {
        {"12e3", Exponent, "12e3"},
        {"1e1", Exponent, "1e1"},
        {"1E+3", Exponent, "1E+3"},
        {"2,5e-1", Exponent, "2,5e-1"},
        {"12.e3", Exponent, "12.e3"},
        {"1.000e3", Exponent, "1.000e3"},
        {"(1e3)", Exponent, "(1e3)"},
        {" -1e3 kr", Exponent, "-1e3 kr"},
        {"1e3\xA0kr", Exponent, "1e3\xA0kr"},
        // The script reads letters as digits, and would read these as 10 and 0.
        {"lel", Exponent, "lel"},
        {"OeO", Exponent, "OeO"},
        // The script would read no exponent here.
        {"1e", NoNumber, "1e"},
        {"12em", NoNumber, "12em"},
        {"e3", NoNumber, "e3"},
        {"12x", NoNumber, "12x"},
        {"12,3,4", NoNumber, "12,3,4"},
        {"5.", NoNumber, "5."},
        // A word after the number is left out, as in "12 kr".
        {"12 e3", Number, "12"},
        {"12 Olle", Number, "12"},
    };
    for (const auto& [typed, kind, text] : cases) {
        SCOPED_TRACE(typed);
        const TypedAmount read = ReadTypedAmount(typed, 2);
        EXPECT_EQ(read.Kind, kind);
        EXPECT_EQ(read.Text, text);
        EXPECT_EQ(read.Refusal, kind == Number ? "" : noAmount(text));
    }
    EXPECT_EQ(ReadTypedAmount("", 2).Refusal, "Skriv beløbet, fx 1.234,50."_dk);
}

TEST(TypedNumber, ANumberWrittenIntoAVariableKeepsItsExponent) {
    const struct {
        const char* Written;
        std::optional<long double> Number;
    } cases[] = {
        {"12e3", 12000},
        {"1e1", 10},
        {"lel", 10},
        {"2,5E-1", 0.25L},
        {"1.5", 1.5L},
        {"1,5", 1.5L},
        {"  7 kr", 7},
        {"", 0},
        {"-0", 0},
        {"12x", std::nullopt},
        {"1.234,5", std::nullopt},
        {"1e99999", std::nullopt},
    };
    for (const auto& [written, number] : cases) {
        EXPECT_EQ(ReadTypedNumber(written), number) << written;
    }
}

}  // namespace
}  // namespace tavolin
