#include "notes/column_info.h"

#include <gmock/gmock.h>

namespace tavolin {
namespace {

using testing::ElementsAre;

TColumnInfo Table(LineLayout layout, const NoteRow& headings, const std::vector<ColumnPair>& pairs = {}) {
    TColumnInfo table(layout);
    table.DefineColumns(headings, pairs);
    return table;
}

/// Each column as "start-end", with an R when it is right-aligned.
std::string Places(const TColumnInfo& table) {
    std::string places;
    for (const TColumnRecord& column : table.Columns()) {
        places += std::to_string(column.Start) + '-' + std::to_string(column.End) + (column.RightAligned ? "R " : " ");
    }
    return places;
}

TEST(ColumnInfo, SharesTheLineWidthAmongTheColumns) {
    EXPECT_EQ(Places(Table({}, {"Tekst", "Sum#R#W10"})), "0-49 50-59R ");
    EXPECT_EQ(Places(Table({}, {"#L#W70", "#R#W30"})), "0-41 42-59R ");
    EXPECT_EQ(Places(Table({}, {"#R#W", "#R#L"})), "0-28R 30-59 ");
    EXPECT_EQ(Places(Table({}, {"#W90", "no room left"})), "0-59 60-59 ");
    EXPECT_EQ(Places(Table({}, {"#W99999999999999999999", "#W99999999999999999999"})), "0-29 30-59 ");
    EXPECT_EQ(Places(Table({.LineWidth = 63, .Numbering = true}, {"", "#R#W10"})), "0-1R 3-52 53-62R ");
}

TEST(ColumnInfo, PairsPlaceTheirColumnsAndRowsReachTheLastOne) {
    TColumnInfo table = Table({}, {"#L#W70", "#R#W30"}, {{2, 6}, {10, 5}});
    EXPECT_EQ(Places(table), "2-9 10-14R ");
    EXPECT_EQ(table.FormatRow({"Rente", "12"}), "  Rente      12");
}

TEST(ColumnInfo, FixedRowsAreAsWideAsTheScaledColumns) {
    TColumnInfo table = Table({.LineWidth = 20}, {"#L#W70", "#R#W30"});
    EXPECT_EQ(table.FormatRow({" Rente ", "1,50", "surplus"}), " Rente          1,50");
    EXPECT_EQ(table.FormatRow({"A text that is much too long", "7"}), "A text that is much7");
    EXPECT_EQ(table.FormatRow({"lost", "1234567890123456789012"}), "12345678901234567890");
    EXPECT_THAT(table.Columns(), ElementsAre(testing::Field(&TColumnRecord::WidestText, 28),
                                             testing::Field(&TColumnRecord::WidestText, 22)));
}

TEST(ColumnInfo, ACellsOwnStyleCodesReplaceThoseOfItsColumn) {
    TColumnInfo table = Table({.Tabs = true}, {"#I#U", "#D"});
    EXPECT_EQ(table.FormatRow({"a#B", "b#Rest"}), "\ta[B+\tb[W+");
    EXPECT_EQ(table.FormatRow({"a"}), "\ta[I+[U+");
}

TEST(ColumnInfo, NumberedLinesBeginWithTheWholeNumberOfTheFirstNote) {
    TNoteInfo first{.Number = 7};
    TNoteInfo second{.Number = 8};
    for (const auto& [tabs, expected] : {std::pair{false, "  7a     b"}, {true, "\t7\ta\tb"}}) {
        TColumnInfo table = Table({.LineWidth = 10, .Numbering = true, .Tabs = tabs}, {"", "#R#W2"});
        table.SetNote(&first);
        table.SetNote(&second);
        EXPECT_EQ(table.FormatRow({"a", "b"}), expected);
    }
}

TEST(ColumnInfo, GivesNoLineWithoutColumns) {
    EXPECT_EQ(Table({}, {}).FormatRow({"a"}), std::nullopt);
}

TEST(NoteRow, OnlyTextMakesADataRow) {
    EXPECT_FALSE(IsDataRow({"#R", "", "#B"}));
    EXPECT_TRUE(IsDataRow({"", "Tekst#L"}));
}

}  // namespace
}  // namespace tavolin
