#include <fmt/format.h>
#include <gtest/gtest.h>

#include "forms/lines/line_items.h"

namespace tavolin {
namespace {

/// Each item as its columns, its text or rule, and what else is not the default.
std::string Items(std::string_view description, int columnCount = 100) {
    const auto expand = [](std::string_view& rest, ScannedLine&) {
        rest.remove_prefix(1);
        return std::string("<J>");
    };
    std::string result;
    for (const TLineText& item : SplitIntoItems(ScanLine(description, expand), columnCount)) {
        const char* rule = item.DrawnAs == Rule::Single ? "rule" : item.DrawnAs == Rule::Double ? "double" : "";
        result += fmt::format("|{}-{} {}{}{}{}", item.StartColumn, item.EndColumn, item.Text, rule,
                              item.Filler ? " filler" : "", item.Centre ? " centre" : "");
        if (item.Role != StyleRole::DEF) result += fmt::format(" {}", StyleCode(item.Role));
        for (const TFormatPos& change : item.Changes) {
            result +=
                fmt::format(" {}{}{}", "BIUW"[static_cast<int>(change.Style)], change.On ? '+' : '-', change.Position);
        }
    }
    return result;
}

TEST(LineCodes, CutALineIntoStyledItems) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "|0-0 "},
        {"   ", ""},
        {" a b-c=d.e", "|1-9 a b-c=d.e"},
        {"Total  [B+1.234[B-", "|0-4 Total|7-11 1.234 B+0"},
        {"[U+[I+a[I-b  c[W+d", "|0-1 ab I+0 U+0 I-1|4-5 cd U+0 W+1"},
        {"Navn ......  By", "|0-10 Navn ...... filler|13-14 By"},
        {"a..b", "|0-2 a.. filler|3-3 b"},
        {"a----====  b", "|0-0 a|1-4 rule|5-8 double|11-11 b"},
        {"[!ab[!cd[!ef", "|0-1 ab|2-3 cd|4-5 ef"},
        {"[C[TTOT[B+Sum", "|0-80 Sum centre TOT B+0"},
        {"[THL1[Xa  [TST[Xb", "|0-0 a HL1|3-3 b ST"},
        {"[THL2x", "|0-0 "},
        {"[THL1[X---[TST[X  b", "|0-2 rule HL1|5-5 b ST"},
        {"a  ==[TKB2[X==[TTOT[X  b", "|0-0 a TOT|3-6 double KB2|9-9 b TOT"},
        {"[P(10,20)a[B+b", "|10-30 ab B+1"},
        {"[P(10)a", "|0-1 )a"},
        {"[P(99999999999,99999999999)a", "|99-99 a"},
        {"[[a[Qb[S12U3Xc[B", "|0-4 [aQbc"},
        {"a[JXb[", "|0-4 a<J>b"},
    };
    for (const auto& [description, items] : cases) EXPECT_EQ(Items(description), items) << description;
}

TEST(LineCodes, StayWithinTheFormAndTheLongestLine) {
    EXPECT_EQ(Items("[Cab", 42), "|0-41 ab centre");
    EXPECT_EQ(Items("ab      cdef", 10), "|0-1 ab|6-9 cdef");
    EXPECT_EQ(ScanLine(std::string(9000, 'a'), {}).Text.size(), 8180U);
}

}  // namespace
}  // namespace tavolin
