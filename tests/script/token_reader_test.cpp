#include <gtest/gtest.h>

#include "script/script_bytes.h"
#include "support/errors.h"
#include "support/script_document.h"

namespace tavolin {
namespace {

struct Tokens : ScriptInMemory {
    explicit Tokens(std::string_view spelling) : ScriptInMemory(ScriptBytes(spelling)) {}

    EScript Script{Reader};
};

TEST(TokenReader, ExpandsTexts) {
    const struct {
        std::string_view Spelling;
        std::string Text;
    } cases[] = {
        {"0D 0A F3 'a' 0D 0A 'b' F5", "ab"},       {"F3 60 21 'x' 60 42 '-' F5", "x" + std::string(34, '-')},
        {"F3 '#Nb#ae#O/' F5", "#æØ"_dk},           {"F3 'a' 60 10 'x' F5", "a"},
        {"F3 DF '#`' 20 '+1' F5", "\xDF#` +1"},    {"F3 60 48 'x' F5", std::string(40, 'x')},
        {"F3 60 7F 'x' F5", std::string(40, 'x')},
    };
    for (const auto& [spelling, text] : cases) {
        Tokens tokens(std::string(spelling) + " E7");
        EXPECT_EQ(tokens.Script.GetStr(token::kPlainText, 40), text) << spelling;
        EXPECT_EQ(tokens.Script.NextSymbol(), token::kDefinitionEnd) << spelling;
    }
}

TEST(TokenReader, ReadsOperandsWhetherOrNotTheirTokenHasBeenRead) {
    Tokens tokens("FA 'AAAA' FA 'PPPP' FA 'ABCD' FB 05 FB 'N' F4 DF 92 3A CE");
    EScript& script = tokens.Script;
    EXPECT_EQ(script.GetNumber(), 0);
    EXPECT_EQ(script.GetNumber(), 65535);
    ASSERT_EQ(script.NextSymbol(), token::kNumber);
    EXPECT_EQ(script.GetNumber(), 0x0123);
    EXPECT_EQ(script.GetByte(), 5);
    ASSERT_EQ(script.NextSymbol(), token::kByte);
    EXPECT_EQ(script.GetByte(), 'N');
    EXPECT_EQ(script.ReadIdent(), SymbolCode("SagsNr"));
}

TEST(TokenReader, SaysWhereATokenIsMissing) {
    Tokens tokens("0A 0A E7");
    tokens.Script.SetSection('2');
    const ETavoExcpt failure = Raised([&] { return tokens.Script.GetNumber(); });
    EXPECT_EQ(failure.Index(), Error::UnexpectedSymbol);
    EXPECT_TRUE(failure.Fatal());
    EXPECT_EQ(
        failure.Message(),
        "Formatfejl i scriptfil\nPosition <3>\nSektion  <0x32>\nSymbol   <0xE7>\n\nSymbolet <0xFA> var forventet");
}

TEST(TokenReader, RefusesDamagedOperands) {
    const std::pair<std::string_view, Error> cases[] = {
        {"F4 'abcd'", Error::IllegalIdent},
        {"F0 DF 92 F5", Error::IllegalTextCharacter},
        {"F0 DF 92 0A 3A CE F5", Error::IllegalTextCharacter},
        {"F3 'no end'", Error::UnexpectedSymbol},
        {"F4 DF 92", Error::UnexpectedSymbol},
        {"00 00", Error::UnexpectedSymbol},
    };
    for (const auto& [spelling, error] : cases) {
        Tokens tokens(spelling);
        EXPECT_EQ(Raised([&] { return tokens.Script.GetTextOrIdent(80); }).Index(), error) << spelling;
    }
}

TEST(TokenReader, UnscramblesNamesFromTheBlockThatTheIndexGives) {
    const auto padded = [](std::string_view spelling, std::size_t size) {
        std::string bytes = ScriptBytes(spelling);
        bytes.resize(size);
        return bytes;
    };
    // Under the code DF 92 3A CE: the length 06^DF, then 'S'^DF, 'a'^92^'S', 'g'^3A^'a', 's'^CE^'g' and so on.
    ScriptInMemory bytes(ScriptBytes("E7 E9") + padded("90 21 21 21  DF 92 3A CE", 4096) +
                         padded("90 21 21 21 94 D1 43 63 25", 2048) +
                         ScriptBytes("A0 21 21 21 A1 F8  DF 92 3A CE D9 8C A0 3C DA E2 AE"));
    EScript script(bytes.Reader);
    EXPECT_EQ(script.FindName(SymbolCode("SagsNr")), std::nullopt);

    script.SetNameTable(2);
    script.NextSymbol();
    EXPECT_EQ(script.FindName(SymbolCode("SagsNr")), "SagsNr");
    EXPECT_EQ(script.FindName(0x21212190), "Aæ"_dk);
    EXPECT_EQ(script.FindName(0x212121A0), "X");
    EXPECT_EQ(script.FindName(0x212121B0), std::nullopt);
    EXPECT_EQ(script.FindName(0x212121FF), std::nullopt);
    EXPECT_EQ(script.NextSymbol(), token::kReferenceEnd);
}

}  // namespace
}  // namespace tavolin
