#include "core/date_input.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/date_value.h"

namespace tavolin {
namespace {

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

}  // namespace
}  // namespace tavolin
