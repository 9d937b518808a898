#include "script/objects/text_array.h"

#include <gtest/gtest.h>

#include "core/encoding.h"

namespace tavolin {
namespace {

ETextArray ArrayOf(std::initializer_list<std::string> texts) {
    ETextArray array;
    for (const std::string& text : texts) array.Add(text);
    return array;
}

TEST(TextArray, MatchesAFieldByItsBeginningWhateverTheCase) {
    const ETextArray array = ArrayOf({"1; Jaguar ; 12,5 ", "2;Ærø;1.234,5"_dk, "3;;x"});
    EXPECT_EQ(array.FindField("ja", 2), "Jaguar");
    EXPECT_EQ(array.LookupField("ja", 3, 2), "12.5");
    EXPECT_EQ(array.LookupField("æRØ"_dk, 3, 2), "1.234,5");
    EXPECT_EQ(array.LookupField("", 1, 2), "3");
    EXPECT_EQ(array.LookupField("1", 4, 1), "");
    EXPECT_EQ(array.LookupField("1", -1, 1), "");
    EXPECT_EQ(array.LookupField("1", 0, 1), std::nullopt);
    EXPECT_EQ(array.FindMatch("Jaguarer", 2), nullptr);
    EXPECT_EQ(array.FindMatch("1;", 1), nullptr);
    EXPECT_EQ(array.FindMatch("1", 0), nullptr);
}

TEST(TextArray, TakesTheFieldThatIsTheKeyBeforeOneThatBeginsWithIt) {
    const ETextArray array =
        ArrayOf({"Ærøskøbing;5970"_dk, " ærø  ;5960"_dk, "10;ti", "1;en", "Århus;8000"_dk, "Å;0"_dk});
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"ÆRØ"_dk, "5960"}, {"Ærøs"_dk, "5970"}, {"Æ"_dk, "5970"},  {"1", "en"},
        {"10", "ti"},       {"Å"_dk, "0"},       {"år"_dk, "8000"}, {"Ærøx"_dk, {}}};
    for (const auto& [key, found] : cases) EXPECT_EQ(array.LookupField(key, 2, 1), found) << key;
    EXPECT_EQ(array.FindField("ærø"_dk, 1), "ærø"_dk);
    EXPECT_EQ(array.GetField(2), "5960");
}

TEST(TextArray, MatchesNumbersAndRanges) {
    ETextArray array = ArrayOf({"10..20;Middel", "7", "0", "-5..-3", "15;Femten"});
    array.SetNumeric(true);
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"10", "10"}, {"15", "15"}, {"20", "20"}, {"07", "7"}, {"-4", "-4"},
        {"", "0"},    {"9", {}},    {"21", {}},   {"x", {}},
    };
    for (const auto& [key, found] : cases) EXPECT_EQ(array.FindField(key, 1), found) << key;
    EXPECT_EQ(array.LookupField("15", 2, 1), "Middel") << "a number is matched whole, so the first match holds";
}

TEST(TextArray, HoldsAtMost2048Texts) {
    ETextArray array;
    for (int i = 0; i < 2048; ++i) ASSERT_TRUE(array.Add("x"));
    EXPECT_FALSE(array.Add("y"));
    EXPECT_EQ(array.GetCount(), 2048u);
}

}  // namespace
}  // namespace tavolin
