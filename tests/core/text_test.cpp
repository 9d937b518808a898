#include "core/text.h"

#include <gtest/gtest.h>

#include "core/drawing/style_role.h"
#include "core/mnemonics.h"
#include "core/symbol_code.h"

namespace tavolin {
namespace {

TEST(Encoding, EveryByteSurvivesUtf8AndOtherCharactersDoNot) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
    EXPECT_EQ("Åbn €"_dk, std::string_view("\xC5"
                                           "bn \x80"));
    EXPECT_EQ(FromUtf8("Ł😀\xC3"), "???");
}

TEST(Text, CaseFollowsWindows1252) {
    EXPECT_EQ(UpperText("æøåéšÿ÷ß1a"_dk), "ÆØÅÉŠŸ÷ß1A"_dk);
    EXPECT_EQ(LowerText("ÆØÅŸ×A"_dk), "æøåÿ×a"_dk);
    EXPECT_TRUE(IsLetter("ß"_dk[0]));
    EXPECT_FALSE(IsLetter("×"_dk[0]));
    for (const char letter : "æøåÆØÅé"_dk) EXPECT_EQ(Utf8LatinChar(ToUtf8({&letter, 1})[1]), letter);
    EXPECT_EQ(Utf8LatinChar('a'), '*');
}

TEST(Text, ChoiceItems) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"a;b;c", 2, "b"}, {"a;b;c", 4, ""},      {"a;b", 0, ""},    {"  1,5 ;x", 1, "1.5"},    {"a b ;c", 1, "a b"},
        {"12,", 1, "12,"}, {"3,5,1", 1, "3,5,1"}, {"1,a", 1, "1,a"}, {"1.234,5", 1, "1.234,5"}, {"a;  ", 2, ""}};
    for (const auto& [list, number, item] : cases) EXPECT_EQ(ExtractChoiceItem(list, number), item) << list;
}

TEST(Text, SmallRepairs) {
    EXPECT_EQ(DoubleAmpersands("a&b&&c&&&"), "a&&b&&c&&&&");
    EXPECT_EQ(ConvertLineBreaks("Vej 1\\nBy\\"), "Vej 1\vBy\v");
    EXPECT_EQ(ConvertLineBreaks(std::string(300, 'x')).size(), 255U);
    EXPECT_EQ(ToggleEGPrefix("EG.Navn").Name, "Navn");
    EXPECT_EQ(ToggleEGPrefix("eg.Navn").Name, "EG.eg.Navn");

    std::string text = "xaabby";
    EXPECT_TRUE(RemoveSubstring(text, "ab"));
    EXPECT_EQ(text, "xy");
    EXPECT_FALSE(RemoveSubstring(text, ""));

    std::vector<std::string> list = {"a", "B", "b"};
    EXPECT_TRUE(ClearListValue(list, "b"));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "", "b"}));
}

TEST(StyleRole, CodesMatchExactly) {
    EXPECT_EQ(StyleCodeIndex("CHL"), StyleRole::CHL);
    EXPECT_EQ(StyleCodeIndex("ST"), StyleRole::ST);
    EXPECT_EQ(StyleCodeIndex("def"), StyleRole::Unknown);
}

TEST(SymbolCode, StoredCodesNeverChange) {
    const std::pair<std::string_view, Symbol> cases[] = {
        {"SagsNr", 0xCE3A92DF}, {"æbler"_dk, 0xCE9CB1A9}, {"ÆBLER"_dk, 0xCE9CB1A9}, {"#AEbler", 0xCE9CB1A9},
        {"", 0x21222280},       {"docinit1", 0x3B34E9E2}, {"#", 0x232323A3},        {"GY", 0xA0E72EFF},
        {"NY", 0xA7204391},     {"CYX", 0xF4D320DA},      {"AZZ", 0x20D1EECC},      {"LZZ", 0x21F330BA},
        {"SZ", 0xAD2154A6}};
    for (const auto& [name, code] : cases) EXPECT_EQ(SymbolCode(name), code) << name;
    EXPECT_EQ(SymbolBytes(0xCE3A92DF), "\xDF\x92\x3A\xCE");
}

TEST(SymbolCode, OnlyTheStartOfALongNameCounts) {
    const std::string start(187, 'a');
    EXPECT_NE(SymbolCode(start + "æ"_dk), SymbolCode(start + "ø"_dk));
    EXPECT_EQ(SymbolCode(start + "aæ"_dk), SymbolCode(start + "a"));
}

TEST(Mnemonics, EveryOwnMnemonicReadsBack) {
    int count = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const auto character = static_cast<char>(byte);
        if (!HasOwnMnemonic(character)) continue;
        EXPECT_EQ(DigraphToChar(CharMnemonic(character)[0], CharMnemonic(character)[1]), character);
        ++count;
    }
    EXPECT_EQ(count, 99);
    EXPECT_EQ(DigraphToChar('-', '-'), '?');
    EXPECT_EQ(DigraphToChar('\xE6', 'e'), '?');
}

}  // namespace
}  // namespace tavolin
