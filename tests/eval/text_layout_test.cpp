#include "eval/output_lines.h"
#include "eval/shorten_dates.h"
#include "evaluation.h"

namespace tavolin {
namespace {

TEST(ShortenDates, WritesAllDatesInTheLongestFormThatFits) {
    const std::pair<int, const char*> cases[] = {{29, "Fra 01.01.2023 til 31.12.2023"},
                                                 {28, "Fra 01.01.23 til 31.12.23"},
                                                 {25, "Fra 01.01.23 til 31.12.23"},
                                                 {24, "Fra 010123 til 311223"},
                                                 {20, "Fra 01.01 til 31.12"},
                                                 {18, "Fra 0101 til 3112"},
                                                 {0, "Fra 0101 til 3112"}};
    for (const auto& [width, text] : cases) EXPECT_EQ(ShortenDates("Fra 01.01.2023 til 31.12.2023", width), text);
}

TEST(ShortenDates, KnowsADateByItsShapeAlone) {
    EXPECT_EQ(ShortenDates("912.13.20234", 10), "912.13.234");
    EXPECT_EQ(ShortenDates("1.1.2023 01-01-2023 01.01.202", 5), "1.1.2023 01-01-2023 01.01.202");
}

TEST(AddWrappedLines, BreaksAtLineBreaksAndAtBlanksBeyondTheWidth) {
    const std::string longWord(300, 'w');
    const std::tuple<int, std::string, Texts> cases[] = {
        {60, "", {""}},
        {10, "aaaa bbbb cccc dddd", {"aaaa", "bbbb", "cccc dddd"}},
        {11, "aaaa  bbbb cccc", {"aaaa ", "bbbb cccc"}},
        {10, " aaaaaaaa b", {" aaaaaaaa", "b"}},
        {10, longWord + " b", {longWord, "b"}},
        {60, "a\tb c", {"ab c"}},
        {60, "\r\nabc\r\n\r\ndef\r\n", {"", "abc", "def", ""}},
        {10, "a\r\n\r\nbb c dd", {"a", "bb", "c dd"}},
        {0, "a b", {"a", "b"}},
    };
    for (const auto& [width, text, expected] : cases) {
        TParserStrList lines;
        AddWrappedLines(width, text, lines, AddMode::Append);
        EXPECT_EQ(TextsOf(lines), expected) << text;
    }
}

TEST(AddWrappedLines, ContinuesOnlyASingleLineWhichKeepsItsColumns) {
    const auto columnInfo = std::make_shared<TColumnInfo>(LineLayout{});
    TParserStrList lines = {{"aa", columnInfo}};
    AddWrappedLines(10, "aa bbbb c", lines, AddMode::Append);
    AddWrappedLines(10, "d", lines, AddMode::Append);
    EXPECT_EQ(TextsOf(lines), (Texts{"aaaa", "bbbb c", "d"}));
    EXPECT_EQ(lines.front().ColumnInfo, columnInfo);
}

}  // namespace
}  // namespace tavolin
