#include "word_fixture.h"

namespace tavolin {
namespace {

using WordText = WordFixture;

constexpr std::string_view kNotes =
    "NOTE\tA\tCIT\tRenter af lån\tInterest\n"
    "LINE\tBanken\t200,00\t\t\t00\n"
    "LINE\tMor\t50,00\t\t\t00\n"
    "NOTE\tNul\tCIT\tIntet i år\t\n"
    "NOTE\tB\tI\tKun internt\t\n"
    "NOTE\tHP.Løn\tCIT\tBonus\t\n";

TEST_F(WordText, ACodeIsFoundAcrossRuns) {
    WordDocument result = Fill(ParagraphXml(RunsXml({"Kære #", "VHP.", "Navn#", "X,"})));
    EXPECT_THAT(PrintedPages(result), ElementsAre("Kære Bo Bæk,"));
}

TEST_F(WordText, CodesAreReplacedInPlace) {
    Set("Ord", "#VA#X [B+");
    const std::pair<std::string, std::string> cases[] = {
        {"a##b #### c", "a#b ## c"},
        {"(#V A #D1 #X)#vB#x##nr#X.", "(1234,6)1000#nr."},
        {"#VB# X.", "1000."},
        {"#VOrd#X", "#VA#X [B+"},
        {"#JY; navn=B; def='[B+Ingen #1 note'#X", "\tIngen #1 note"},
        {"nr. #5", "33: Formatkode i tekst ikke afsluttet med #X"},
        {"#VA#x", "33: Formatkode i tekst ikke afsluttet med #X"},
        {"#C#X", "33: Ukendt formatkode"},
        {"#VA,#X", "33: Ulovlig karakter efter variabelreference"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Show(TextParagraphXml(text)), shown) << text;
    const std::string table = TableXml({{"#Y##VA##X"}});
    EXPECT_EQ(Show(table + TextParagraphXml("##") + table + TextParagraphXml("#VB#X")), "#VA#X\n#\n#VA#X\n1000");
}

TEST_F(WordText, ANotesTableBecomesParagraphsWithTabStopsAcrossThePage) {
    AddNotes(kNotes);
    const WordDocument result = Fill(TableXml({{"#KA0"}}) + TextParagraphXml("#JZ;navn=A#Xslut"));
    EXPECT_EQ(Outline(result), "\nTekst\tBeløb\nBanken\t200,00\nMor\t50,00\nI alt\t250,00\nslut\n");
    EXPECT_EQ(Query(result, "count(//w:tabs[count(*) = 1]/w:tab[@w:val='right'][@w:pos=9020])"), "4");
}

TEST_F(WordText, NotedValuesShowTheirNumbersAndTheNotesFollow) {
    AddNotes(kNotes);
    const std::string body(TableXml({{"#I#VHP.Løn"}, {"#VA"}, {"#VB"}, {"#SNul#VNul"}, {"#VA#L12"}}));
    WordDocument result = Fill(body);
    EXPECT_THAT(PrintedPages(result), ElementsAre("1 250\n1000\n2 0\n1 250",
                                                  "1 Renter af lån\nTekst Beløb\nBanken 200,00\nMor 50,00\n"
                                                  "I alt 250,00\n2 Intet i år"));
    EXPECT_THAT(result.Tables()[1].ColumnWidths(), ElementsAre(24, 298, 127));
    EXPECT_EQ(Query(result, "//w:p[w:r/w:t='50,00']//w:jc/@w:val"), "right");

    fRequest.Options.NoteTarget = NoteAudience::NoNotes;
    EXPECT_EQ(ShowTable({{"#VA"}, {"#SNul#VNul"}, {"#JY;navn=B"}}), "250");
}

TEST_F(WordText, ADynamicColumnGetsAColumnForItsNotes) {
    SplitYear();
    AddNotes(kNotes);
    Set("HP.Løn", "100", 0);
    EXPECT_THAT(ShowTable({{"#YLøn", "#Z#VHP.Løn"}}), testing::MatchesRegex("Løn\\|1\\|100\n.*  1\\|Bonus"));
}

}  // namespace
}  // namespace tavolin
