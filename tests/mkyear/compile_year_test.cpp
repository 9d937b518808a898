#include "mkyear/compile_year.h"

#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/encoding.h"
#include "core/symbol_code.h"
#include "support/generated_year.h"

namespace tavolin {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr std::size_t kIndexSize = 4096;
constexpr std::size_t kBlockSize = 2048;

/// Bytes from a listing: E7 is a byte, 'abc are characters ("_" a blank), $Name is a bare code and @Name a code token.
std::string Bytes(const std::string& listing) {
    std::string bytes;
    std::istringstream words(listing);
    for (std::string word; words >> word;) {
        std::string rest = word.substr(1);
        switch (word[0]) {
            case '\'':
                std::ranges::replace(rest, '_', ' ');
                bytes += rest;
                break;
            case '@': bytes += '\xF4'; [[fallthrough]];
            case '$': bytes += SymbolBytes(SymbolCode(FromUtf8(rest))); break;
            default: bytes += static_cast<char>(std::stoi(word, nullptr, 16));
        }
    }
    return bytes;
}

struct Translation {
    std::string Source;
    std::string Listing;
};

void ExpectTranslations(std::initializer_list<Translation> translations) {
    for (const auto& [source, listing] : translations)
        EXPECT_THAT(CompileYear(source).Script, HasSubstr(Bytes(listing))) << source;
}

std::size_t NumberAt(const std::string& script, std::size_t position) {
    std::size_t value = 0;
    for (const char letter : script.substr(position + 1, 4))
        value = value * 16 + static_cast<std::size_t>(letter - 'A');
    return value;
}

TEST(CompileYear, GathersStatementsIntoSectionsWithConstantsFirst) {
    const CompiledYear year = CompileYear(R"(
        script DocInit1 291
        procedure P            # a comment
        formula B:2 = A*2; assign A = -1.5
        number A:1 width 10 = 10
        text T
        section
        number Late
        raw E1 "x")");
    EXPECT_THAT(year.Script, StartsWith(Bytes(R"(
        E0 FA 'ABCD F4 E2 E9 34 3B
        E2 E5 FA 'AAAC  E5 @A F1 '10 F5 FB '1 FA 'AAAK E7  E5 @T F2 '"" F5 E7  E3
        E2 E5 FA 'AAAB  E5 @B F0 $A '*2 F5 FB '2 E7  E3
        E2 E4 FA 'AAAB  E4 @A F1 '-1.5 F5 E7  E3
        E2 '2 FA 'AAAB  E6 '2 @P E7  E3
        E2 E5 FA 'AAAB  E5 @Late F1 F5 E7  E3
        E1 'x
        E2 'B FA 'AAAA FA 'AAAB)")));
}

TEST(CompileYear, EncodesTextsAndFormulas) {
    ExpectTranslations({
        {R"(texts L { "æ#\"\\" })", R"(F3 '#ae#Nb"\ F5)"},
        {R"(texts L { "a`€\x09" })", "F3 'a`!` '`! 80 '`! 09 F5"},
        {"texts L { \"" + std::string(100, '-') + "\" }", "F3 '`~-`&- F5"},
        {"texts L {\r\n  | a \"b\" # }\r\n}", R"(F3 '_a_"b"_#Nb_} F5)"},
        {R"(formula F = max(HP.Løn,.5) OR T="Løn;#" # why)", R"(F0 $MAX '( $HP.Løn ',.5)_ $OR 20 $T '="L#o/n;#Nb" F5)"},
        {R"(formula F = @@L[@@Value,2]+"@@L[@@Value,1]..X a@@b")",
         R"(F0 '@@ $L '[@@Value,2]+"@@ $L '[@@Value,1]..X_a@@b" F5)"},
        {"alias A = B", "E5 @A @B E7"},
    });
}

TEST(CompileYear, WritesProcedures) {
    ExpectTranslations({
        {"procedure P { if A>1; set B = 2; else; return; endif }",
         "E6 '2 @P EA 'O FA 'AAAF EE 'e F0 $A '>1 F5 EF EE 'b @B F0 '2 F5 EF EE 'g EF EE 'l EF EE 'h EF EB E7"},
        {"init { inc A; dec A 2; inc A -3; reset A 1 2; reset }",
         "E6 '0 EA 'O FA 'AAAF EE 'c @A EF EE 'd @A FA 'AAAC EF EE 'c @A F1 '-3 F5 EF "
         "EE 'a @A FA 'AAAB FA 'AAAC EF EE 'a EF EB E7"},
        {R"(init { case 1; case 40123; case "Ja"; enable I; disable I; exec P })",
         "EE 'f FA 'AAAB EF EE 'f F1 '40123 F5 EF EE 'f F3 'Ja F5 EF EE 'i @I EF EE 'j @I EF EE 'k @P EF EB"},
        {"init P", "E6 '0 @P E7"},
        {"exit boxes (X, Y) { return 2 }", "E6 '1 EA '9 FA 'AAAC @X @Y EB EA 'O FA 'AAAB EE 'l FA 'AAAC EF EB E7"},
    });
}

TEST(CompileYear, WritesListsMenusAndBoxes) {
    ExpectTranslations({
        {"texts L", "E6 '3 @L E7"},
        {"namelist L menus M self when V (true: redirect K) { A, B }",
         "E6 '5 @L E8 '4 @M E9 EC 'D EE '5 EF @V 'f EE '5 @K EF ED EA 'B FA 'AAAC @A @B EB E7"},
        {"menulist L { M }", "E6 '4 @L EA '7 FA 'AAAB @M EB E7"},
        {R"(item I "Vis" goto list L:F disabled when V (1: enabled) hotkey "V" { exec P })",
         "E6 '6 @I EC 'E F3 'Vis F5 ED EC 'C EE 'q '5 @L @F EF ED EC 'D EE 'j EF @V 'f FA 'AAAB EE 'i EF ED "
         "EC 'L FB 'V ED EA 'O FA 'AAAB EE 'k @P EF EB E7"},
        {R"(item I "" print list L)", "EC 'C EE 'r '5 @L EF ED E7"},
        {R"(item I "" previous)", "EC 'C EE 'd EF ED E7"},
        {R"(menu M "Ny" { I menu S })", "E6 '7 @M EC 'E F3 'Ny F5 ED EA '6 FA 'AAAC E8 '6 @I E9 E8 '7 @S E9 EB E7"},
        {R"(button B yes "Ja" open F)", "E6 '8 @B FB '2 EC 'E F3 'Ja F5 ED EC 'C EE 'p 'B @F EF ED E7"},
        {R"(box X color 14 frame 2 15 1 margin 3 2 { "Hej"; buttons A B })",
         "E6 '9 @X EC 'F FB 'O ED EC 'G FB '2 EC 'F FB 'P FB 'B ED ED EC 'M FA 'AAAD FA 'AAAC ED "
         "EA 'N FA 'AAAB F3 'Hej F5 EB EA '8 FA 'AAAC E8 '8 @A E9 E8 '8 @B E9 EB E7"},
    });
}

TEST(CompileYear, WritesFormsWithFieldsOnTheirLines) {
    ExpectTranslations({
        {R"(form F "T" size 60 5 at 1 2 3 4 menus M {
                init P
                "a"; nodots; if V
                "b" field V 7 12 input format "*2" exit P
                endif
            })",
         "E6 'B @F FA 'AAAB FA 'AAAC FA 'AAAD FA 'AAAE FA 'AADM FA 'AAAF EC 'E F3 'T F5 ED E8 '4 @M E9 E8 '0 @P E9 "
         "EA 'A FA 'AAAB E6 'A @V FA 'AAAH FA 'AAAC FA 'AAAM EC 'D EE 't EF ED EC 'H FB '* FB '2 ED E8 '1 @P E9 E7 EB "
         "EA 'N FA 'AAAC F3 'a F5 EE 'm EF EE 'n F0 $V F5 EF F3 'b F5 EE 'o EF EB E7"},
        {R"(form F { field V 1 2 line 9 link G:W when S ("x": display) choices L legal choices })",
         "@V FA 'AAAB FA 'AAAJ FA 'AAAC EC 'D EE 'B @G @W EF @S 'f F3 'x F5 EE 's EF ED EC 'K E8 '3 @L E9 ED EC 'J ED "
         "E7"},
        {"form F { field V 1 2 legal (1, 5..9) }", "EC 'J EA 'J FA 'AAAC F1 '1 F5 F1 '5..9 F5 EB ED E7"},
        {R"(form F { field V 1 2 legal ("Ja") exit P boxes (X) })",
         "F3 'Ja F5 EB ED E6 '1 @P EA '9 FA 'AAAB @X EB E7 E7"},
    });
}

TEST(CompileYear, TheDirectoryFindsFormsBeyondOneMebibyte) {
    std::string lines;
    for (int i = 0; i < 4000; ++i) lines += fmt::format("|{0} {0} {0}\n", "abcdefghijklmnopqrstuvwxyz0123456789");
    const std::vector<std::string> names = {"A", "B", "C", "D"};
    std::string source;
    for (const std::string& name : names) source += fmt::format("form {} {{\n{}}}\n", name, lines);
    const std::string script = CompileYear(source).Script;

    const std::size_t head = 7;
    std::size_t position = head;
    for (std::size_t i = 0; i <= names.size(); ++i) {
        std::size_t next = head + 16 * NumberAt(script, head + 10 * i);
        if (next < position) next += 1 << 20;
        position = next;
        if (i < names.size()) {
            EXPECT_EQ(script.substr(position, 7), Bytes("E6 'B @" + names[i]));
        }
    }
    EXPECT_GT(position, 1U << 20);
    EXPECT_EQ(position + kIndexSize + kBlockSize, script.size());
}

TEST(CompileYear, ScramblesNamesWithTheirCodeAndThePreviousByte) {
    const std::string script = CompileYear("number SagsNr").Script;
    EXPECT_THAT(script.substr(script.size() - kBlockSize), StartsWith(Bytes("DF 92 3A CE  D9  8C A0 3C DA E2 AE  FF")));
}

TEST(CompileYear, TheNameIndexLeadsToTheBlockOfEveryName) {
    const GeneratedYear year(2000);
    const std::string script = CompileYear(year.Source()).Script;
    const std::size_t base = script.find(Bytes("E3 E2 'B FA 'AAAA")) + 8;
    const std::size_t table = base + 16 * NumberAt(script, base);
    for (int i = 0; i < year.Width(); ++i) {
        const std::string code = SymbolBytes(SymbolCode(GeneratedYear::Name(i % GeneratedYear::kLayers, i)));
        std::size_t block = 0;
        while (script.substr(table + 4 * block, 4) < code) ++block;
        EXPECT_THAT(script.substr(table + kIndexSize + kBlockSize * block, kBlockSize), HasSubstr(code));
    }
}

TEST(CompileYear, WritesTheVariableTable) {
    EXPECT_EQ(CompileYear("").VariableTable, Bytes("01 00 00 00"));
    const CompiledYear year = CompileYear(R"(
        table 2.14
        key Løn art=ØvrOmkost ej=Person ejnr=2 pt=Værelsesudlejning blt=Ultimo vt=4 lmp=Gl.Exemp bt=VirkOrd principal
        key B flag7 yearbalance rangebalance basedata onevalue date)");
    EXPECT_EQ(year.VariableTable,
              Bytes("02 0E  01 0F 'L F8 'n 00 03 02 0A 08 04 05 29 04  00 01 'B 00 00 00 00 00 00 00 00 FA  00 00"));
}

TEST(CompileYear, RefusesBadInputWithItsLine) {
    const std::pair<std::string, std::string> faults[] = {
        {"nummer A", "expected a statement, found 'nummer'"},
        {"number A = 1,5", "expected the end of the statement, found ','"},
        {"number A = 1.2.3", "'1.2.3' is not a number"},
        {"number", "expected a name at the end of the line"},
        {"number " + std::string(65, 'x'), "is too long"},
        {"text T = \"a\nb\"", "closing quote"},
        {"text T = \"a\\", "backslash"},
        {"text T = \"a\\\"\"", "cannot hold a quote"},
        {"text T = \"→\"", "Windows-1252"},
        {"text T = \"\xE6\"", "not UTF-8"},
        {"formula F = \"a", "closing quote"},
        {"formula F = 1 § 2", "'§' has no meaning"},
        {"procedure P {\n  inc A\n", "'{' is never closed"},
        {"procedure P { goto X }", "expected a command"},
        {"}", "expected a statement"},
        {"item I \"" + std::string(81, 'x') + "\"", "room for 80"},
        {"form F margin 6 { \"" + std::string(251, 'x') + "\" }", "room for 250"},
        {"form F size 65536 1 {}", "a number from 0 to 65535"},
        {"form F { field V 1 2 format \"Z\" }", "'Z' is not a format character"},
        {"key A blt=ultimo", "'ultimo' is not a value"},
        {"key A art=Slut", "end of the table"},
    };
    for (const auto& [source, message] : faults) {
        EXPECT_THAT([&] { CompileYear("\n\n" + source); }, testing::ThrowsMessage<YearSourceError>(testing::AllOf(
                                                               StartsWith("source:3: "), HasSubstr(message))))
            << source;
    }
}

TEST(CompileYear, RefusesTwoNamesWithOneCodeAcrossSources) {
    const YearSource sources[] = {{"a.year", "number Beløb.DHBHD; formula F = BELØB.dhbhd"},
                                  {"b.year", "\nformula G = Beløb.EDHDE"}};
    EXPECT_THAT(
        [&] { CompileYear(sources); },
        testing::ThrowsMessage<YearSourceError>("b.year:2: 'Beløb.EDHDE' has the same symbol code as 'Beløb.DHBHD'"));
}

}  // namespace
}  // namespace tavolin
