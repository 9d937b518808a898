#include "forms/fields/field_text.h"

#include <gtest/gtest.h>

#include "script/objects/field_format.h"

namespace tavolin {
namespace {

constexpr FieldFormat kNumber{.Kind = FieldKind::Number};
constexpr FieldFormat kText{.Kind = FieldKind::Text};

TEST(FieldText, IsGroupedPaddedAndCutToTheWidth) {
    const struct {
        const char* Value;
        FieldFormat Format;
        DisplayOptions Options;
        const char* Shown;
    } cases[] = {
        {"1234567", kNumber, {12}, "   1.234.567"},   {"-123", kNumber, {6}, "  -123"},
        {"+1234,50", kNumber, {9}, "+1.234,50"},      {"-1234", kNumber, {8, false}, " (1.234)"},
        {"-1234", kNumber, {7, false}, "(1.234)"},    {"-1234", kNumber, {6, false}, "(1234)"},
        {"-123", kNumber, {4, false}, "(123)"},       {"1234567", kNumber, {8}, " 1234567"},
        {"(Flere)", kNumber, {10}, "   (Flere)"},     {"1.234,00", kNumber, {10}, "  1.234,00"},
        {"", kNumber, {10, true, true}, ""},          {"1234", kNumber, {.Width = 12, .Reserved = 4}, "   1.234"},
        {"-abc", kText, {10, false}, "-abc"},         {"abcdefghijkl", kText, {10}, "abcdefgh.."},
        {"abcdefghijkl", kText, {8}, "abcdefghijkl"}, {"Odense", kText, {10, true, true}, "Odense.."},
    };
    for (const auto& each : cases) EXPECT_EQ(FormatDisplay(each.Value, each.Format, each.Options), each.Shown);
}

TEST(FieldText, ParenthesesAreEditedAndReadBackAsAMinus) {
    EXPECT_EQ(FormatEditing("-1234", kNumber, false), "(1234)");
    EXPECT_EQ(NormalizeInput(" (1234) ", kNumber), "-1234");
    EXPECT_EQ(NormalizeInput("(1234)", kText), "(1234)");
    EXPECT_EQ(NormalizeInput("(", kNumber), "(");
}

TEST(FieldText, PastedLinesAreJoinedAndTheListMarkIsNotSelected) {
    EXPECT_EQ(JoinPastedLines("12\r\n34"), "12  34");
    EXPECT_EQ(ContentLength("A.B.."), 3U);
    EXPECT_EQ(ContentLength(".."), 0U);
}

}  // namespace
}  // namespace tavolin
