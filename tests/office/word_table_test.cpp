#include <random>

#include <fmt/core.h>

#include "core/text.h"
#include "office/word/tables/document_columns.h"
#include "support/decimal_amounts.h"
#include "word_fixture.h"

namespace tavolin {
namespace {

using WordTables = WordFixture;

TEST_F(WordTables, ValuesAndTheirSumPrintWithTheirDecimals) {
    WordDocument result = Fill(TableXml({{"#YLøn", "#VA#D2"}, {"væk", "#VB#D2"}, {"#YI alt", "#C#D2#L12"}}));
    EXPECT_THAT(PrintedPages(result), ElementsAre("Løn 1234,56\n1000,00\nI alt 2.234,56"));
}

TEST_F(WordTables, CellsShowWhatTheirCodesGive) {
    Set("Ord", "#VA [B+ [Dansk]");
    const std::pair<std::string, std::string> cases[] = {
        {"uden kode", ""},
        {"#Ænr. ##5", "nr. #5"},
        {"Kære #vHP.Navn#X!", "Kære Bo Bæk!"},
        {"#VHP.Navn#L3æ", "33: Heltal forventet"},
        {"#VA#D2#L12#X kr.", "\t1.234,56 kr."},
        {"kr. #VA#L12", "kr. 1235"},
        {"kr.#C#D1", "0,0kr."},
        {"#I#VA", ""},
        {"#VOrd", "#VA [B+ [Dansk]"},
        {"#Y[S2X[TTOT[XSum [1]", "Sum [1]"},
        {"#JX;navn=A#D1", "1234,6"},
        {"#Y" + std::string(600, 'x') + "#VB", std::string(600, 'x') + "1000"},
        {"#UIndkomst", "Indkomst"},
        {"#Z#C", "0"},
    };
    for (const auto& [code, shown] : cases) EXPECT_EQ(ShowTable({{code}}), shown) << code;
}

TEST_F(WordTables, ASumOfCellsIsTheDecimalNumberThatTheyAddUpTo) {
    Set("A", "64,88");
    Set("B", "-63,38");
    EXPECT_EQ(ShowTable({{"#VA#D2", "#VB#D2", "#R#D0"}, {"#VB#D2", "#A;1.1;1.2#D0", "#Yx"}, {"#C#D0", "#C#D0", "#Yx"}}),
              "64,88|-63,38|2\n-63,38|2|x\n2|-61|x");
}

TEST_F(WordTables, OnlyNumbersAreSummed) {
    Set("Ord", "2100 København Ø");
    EXPECT_EQ(ShowTable({{"#VOrd"}, {"#Y2023"}, {"#VTom"}, {"[B+[X#VB#X kr."}, {"#I#JX;navn=A#D2"}, {"#C#D2#O1"}}),
              "2100 København Ø\n2023\n0\n1000 kr.\n\n-2234,56");
}

TEST_F(WordTables, SumsWaitForTheCellsThatTheyNeed) {
    EXPECT_EQ(ShowTable({{"#a;2.1;1.2#X kr.", "#E2.2"}, {"#VB", "#R"}, {"#C", "#Yén gang"}}),
              "2000 kr.|1000\n1000|1000\n3000|én gang");
    EXPECT_EQ(ShowTable({{"#E1.3"}, {"#VB"}, {"#C"}}), "1000\n1000\n1000") << "The total is shown above itself";
}

TEST_F(WordTables, FaultyCodesNameTheirPlace) {
    const std::string place = "\nSkabelon: Rapport.dotx\nTabel nr. 2";
    const std::string cell = place + "\nCelle (2, 1)";
    const std::pair<std::string, std::string> cases[] = {
        {"#Ax", "Kolonneangivelse mangler eller er ikke et tal" + cell},
        {"#A3.1", "Kolonneangivelse udenfor tabellens størrelse" + cell},
        {"#A1,1", "Rækkeangivelse mangler efter kolonneangivelse" + cell},
        {"#E1.", "Rækkeangivelse mangler eller er ikke et tal" + cell},
        {"#E1.-1", "Rækkeangivelse udenfor tabellens størrelse" + cell},
        {"#BA#BE", "To '#B' blok angivelser i samme række" + cell},
        {"#VA,", "Ulovlig karakter efter variabelreference" + cell},
        {"#kb5", "Ulovlig #K kode" + cell},
        {"#æ", "Ukendt formatkode" + cell},
        {"#T0#", "Ukendt formatkode\nTabel nr. 2\nCelle (2, 1)"},
        {"#E1.1", "Cirkulær reference mellem to tabelfelter" + place},
        {"#E2.1", "Cirkulær reference mellem to tabelfelter" + place},
        {"#BE", "Blok start og blok slut balancerer ikke\nTabel nr. 2\nCelle (2, 1)"},
        {"#TSkat#BA", "Blok start og blok slut balancerer ikke\nSkabelon: Skat\nTabel nr. 2"},
    };
    for (const auto& [code, message] : cases)
        EXPECT_EQ(Show(TableXml({{""}}) + ParagraphXml("") + TableXml({{"#Ytekst", code}})), "33: " + message) << code;
}

TEST_F(WordTables, ZeroRowsAndBlocksVanishAndKeptBlocksStayTogether) {
    const WordDocument result = Fill(TableXml({
        {"#SNul#Ynul", ""},
        {"#SNul#Yholdt", "#SB"},
        {"#BNul#Yydre", ""},
        {"#BB#Yindre", ""},
        {"#BE", ""},
        {"#BE", "#Yslut"},
        {"#BB#Yblok", ""},
        {"#Ymidte", ""},
        {"#SNul", "#be"},
        {"#Yefter", ""},
    }));
    EXPECT_THAT(Outline(result), testing::StartsWith("holdt|\nblok|\nmidte|\nefter|\n"));
    EXPECT_EQ(Query(result, "count(//w:tr[.//w:keepNext])"), "1");
    EXPECT_EQ(Query(result, "//w:tr[.//w:keepNext]//w:bookmarkStart/@w:name"), "BB2");
    EXPECT_EQ(ShowTable({{"#SNul#Ynul"}}), "");
}

TEST_F(WordTables, StylesEmphasisHeadingsAndTabsReachTheCells) {
    const WordDocument result = Fill(TableXml({{"#UTop", "#Yover"},
                                               {"#SNul", ""},
                                               {"#P3A9b#Ya [I+b[I- c", "#P4C#KB20#YLøn    12,5  kr.[W+"},
                                               {"#KD50000#VB#L12", "#KC22#VB#L12"}}),
                                     StyleXml("Tre", "3") + StyleXml("Fire", "4"));
    EXPECT_EQ(Query(result, "count(//w:tr[1]//w:tblHeader)"), "1");
    EXPECT_EQ(Query(result, "//w:p[w:pPr/w:pStyle/@w:val='Tre']"), "a b c");
    EXPECT_EQ(Query(result, "//w:p[w:pPr/w:pStyle/@w:val='Fire']"), "over");
    EXPECT_EQ(Query(result, "//w:r[w:rPr/w:i]"), "b");
    EXPECT_EQ(Query(result, "//w:r[w:rPr/w:u/@w:val='double']"), "Løn12,5kr.");
    const auto stop = [&](int number) {
        const std::string tab = "(//w:tabs/w:tab)[" + std::to_string(number) + "]";
        return Query(result, "concat(" + tab + "/@w:val, " + tab + "/@w:pos)");
    };
    EXPECT_THAT((std::vector{stop(1), stop(2), stop(3), stop(4)}),
                ElementsAre("right1100", "left1300", "right1200", "right1380"));
}

TEST_F(WordTables, PeriodsShareAColumnWhileTheTaxLiabilityIsTheSame) {
    SplitYear();
    Set("HP.Løn", "100", 0);
    Set("HP.Løn", "250", 1);
    Set("HP.SkPligt", "Fuld", 0);
    Set("HP.SkPligt", "Fuld", 1);
    const Rows rows = {{"", "#GI alt"}, {"#YLøn", "#Z#VHP.Løn#G+"}, {"", "#Z#JX;navn=HP.Løn#G-"}};
    EXPECT_EQ(ShowTable(rows), "||I alt\nLøn|350|350\n|350|");

    Set("HP.SkPligt", "Begrænset", 1);
    WordDocument result = Fill(TableXml(rows));
    EXPECT_THAT(PrintedPages(result), ElementsAre("I alt\nLøn 100 250 350\n100 250"));
    EXPECT_THAT(result.Tables()[0].ColumnWidths(), ElementsAre(232, 60, 60, 70));
    EXPECT_EQ(ShowTable({{"", "#Z#VHP.Løn", "#Z#VOrd#R"}}), "|100|250|350") << "Each period has its own sum";
}

TEST_F(WordTables, PeriodsSharingAColumnShowTheDecimalNumberThatTheirValuesAddUpTo) {
    // A text holds all its decimals, and the shared column shows the sum with one fewer.
    SplitYear();
    Set("HP.SkPligt", "Fuld", 0);
    Set("HP.SkPligt", "Fuld", 1);
    std::mt19937_64 random(30);
    for (const unsigned decimals : {2U, 4U}) {
        const std::string code = "#Z#VOrd#D" + std::to_string(decimals - 1);
        for (const auto& [a, b] : AmountPairs(random, decimals, 10)) {
            Set("Ord", DecimalText(a, decimals), 0);
            Set("Ord", DecimalText(-b, decimals), 1);
            ASSERT_EQ(ShowTable({{code}}), DecimalText(RoundUnits(a - b, 1), decimals - 1))
                << DecimalText(a, decimals) << " and " << DecimalText(-b, decimals);
        }
    }
}

/// A table of a row for each pair of amounts, each amount in a variable of its own.
class WordTableSums : public WordFixture {
protected:
    static constexpr std::size_t kRows = 250;

    WordTableSums() : WordFixture(Variables()) {}

    static std::string Variables() {
        std::string variables;
        for (std::size_t row = 1; row <= kRows; ++row) variables += fmt::format("number X{0}:2\nnumber Y{0}:2\n", row);
        return variables;
    }

    /// Fills the table once for each `kRows` pairs, after `set` has put each pair into the variables of its row, and
    /// checks each row against what `expected` makes of the pair and of their sum at no decimals.
    template <typename SetPair, typename Expected>
    void CheckPairs(const Rows& rows, unsigned seed, SetPair set, Expected expected) {
        std::mt19937_64 random(seed);
        std::vector<std::pair<std::int64_t, std::int64_t>> pairs = PairsNearAHalf(random, 10 * kRows);
        pairs.front() = {-33'736'97, 32'069'47};
        for (std::size_t from = 0; from < pairs.size() && !HasFatalFailure(); from += kRows) {
            for (std::size_t row = 0; row < kRows; ++row) set(std::to_string(row + 1), pairs[from + row]);
            const std::string shown = ShowTable(rows);
            const std::vector<std::string_view> lines = Split(shown, '\n');
            ASSERT_EQ(lines.size(), kRows) << shown.substr(0, 200);
            for (std::size_t row = 0; row < kRows; ++row) {
                const auto [a, b] = pairs[from + row];
                ASSERT_EQ(lines[row], expected(a, b, DecimalText(RoundUnits(a + b, 2), 0)))
                    << DecimalText(a, 2) << " and " << DecimalText(b, 2) << " in row " << row + 1;
            }
        }
    }
};

TEST_F(WordTableSums, AtTheDefaultDecimalsAreTheDecimalNumberThatTheCellsAddUpTo) {
    Rows rows;
    for (std::size_t row = 1; row <= kRows; ++row)
        rows.push_back({fmt::format("#VX{}#D2", row), fmt::format("#VY{}#D2", row), "#R#D-1",
                        fmt::format("#A;1.{0};2.{0}#D-1", row)});
    CheckPairs(
        rows, 36,
        [&](const std::string& row, std::pair<std::int64_t, std::int64_t> pair) {
            Set("X" + row, DecimalText(pair.first, 2));
            Set("Y" + row, DecimalText(pair.second, 2));
        },
        [](std::int64_t a, std::int64_t b, const std::string& sum) {
            return fmt::format("{}|{}|{}|{}", DecimalText(a, 2), DecimalText(b, 2), sum, sum);
        });
}

TEST_F(WordTableSums, OfPeriodsSharingAColumnAtTheDefaultDecimalsAreTheDecimalNumberThatTheyAddUpTo) {
    SplitYear();
    Rows rows;
    for (std::size_t row = 1; row <= kRows; ++row) rows.push_back({fmt::format("#Z#VX{}#D-1#G+", row)});
    CheckPairs(
        rows, 35,
        [&](const std::string& row, std::pair<std::int64_t, std::int64_t> pair) {
            Set("X" + row, DecimalText(pair.first, 2), 0);
            Set("X" + row, DecimalText(pair.second, 2), 1);
        },
        [](std::int64_t, std::int64_t, const std::string& sum) { return sum + "|" + sum; });
}

TEST_F(WordTables, BlocksAddWholeNumbersPerPeriod) {
    SplitYear();
    Set("HP.Løn", "0,4", 0);
    Set("HP.Løn", "0,4", 1);
    EXPECT_EQ(ShowTable({{"#SHP.Løn#Yvæk"}, {"#VHP.Løn#D1"}}), "0,8");
}

TEST_F(WordTables, ManyColumnsTurnThePageAndTooManyAreRefused) {
    SplitYear();
    EXPECT_TRUE(Fill(TableXml({{"", "#Z#VStartDato", "#Z#VSlutDato"}})).Sections()[0].IsLandscape());
    EXPECT_THAT(ShowTable({std::vector<std::string>(14, "#Z#VB")}),
                HasSubstr("33: For mange søjler i tabel (Max = 25)"));
    EXPECT_THAT(ShowTable({std::vector<std::string>(13, "#Z#VB")}), testing::StartsWith("2000|2000"));
}

TEST_F(WordTables, AWideTemplateColumnGivesItsWholeWidthBeforeTheTableIsFitted) {
    // The second column is 450 points wide, more than the page's 422.
    const auto widened = [](const std::string& code) {
        std::string xml =
            TableXml({{"#YLøn", R"(<w:tcPr><w:tcW w:w="9000" w:type="dxa"/></w:tcPr>)" + TextParagraphXml(code)}});
        const std::string grid = R"(<w:gridCol w:w="2000"/>)";
        return xml.replace(xml.find(grid + grid), 2 * grid.size(), grid + R"(<w:gridCol w:w="9000"/>)");
    };
    WordDocument fitted = Fill(widened("#Z#VB"));
    EXPECT_THAT(fitted.Tables()[0].ColumnWidths(), ElementsAre(152, 270));
    EXPECT_FALSE(fitted.Sections()[0].IsLandscape());

    AddNotes("NOTE\tA\tCIT\tRenter\t\n");
    WordDocument turned = Fill(widened("#Z#VA"));
    EXPECT_THAT(turned.Tables()[0].ColumnWidths(), ElementsAre(247.9, 180, 270));
    EXPECT_TRUE(turned.Sections()[0].IsLandscape());
}

TEST_F(WordTables, MergedCellsBesideADynamicColumnKeepTheirPlace) {
    SplitYear();
    const auto wide = [](const char* text) {
        return R"(<w:tcPr><w:gridSpan w:val="2"/></w:tcPr>)" + TextParagraphXml(text);
    };
    EXPECT_EQ(ShowTable({{"#Ya", "#Yb", "#Z#VStartDato"}, {wide("#Yc"), "#Z#VB"}, {"#Yd", wide("#Ye")}}),
              "a|b|01.01.2023|01.07.2023\nc|1000|1000\nd|e");
}

TEST(WordTableFitting, TheFirstColumnKeepsItsLeastWidthAndTheWidestOthersGiveWayOnlyInLandscape) {
    // The builder's page has 697,9 points of text in landscape.
    const struct {
        std::vector<double> Widths;
        std::vector<double> Fitted;
        bool Landscape;
    } cases[] = {
        {{50, 321}, {101, 321}, false},
        {{50, 321.05}, {376.85, 321.05}, true},
        {{50, 400, 196.9}, {101, 400, 196.9}, true},
        {{50, 400, 197}, {101, 399.9, 197}, true},
        {{50, 1200, 600, 600}, {101, 198.95, 198.95, 198.95}, true},
        {{50, 400, 400, 60}, {101, 268.45, 268.45, 60}, true},
    };
    for (const auto& [widths, fitted, landscape] : cases) {
        WordDocument document = DocxBuilder("").Document();
        DocxTable table = document.AppendTable(1, widths);
        FitToPage(table, document.Sections()[0]);
        EXPECT_EQ(table.ColumnWidths(), fitted) << widths.back();
        EXPECT_EQ(document.Sections()[0].IsLandscape(), landscape) << widths.back();
    }
}

}  // namespace
}  // namespace tavolin
