#include "evaluation.h"

namespace tavolin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;

const std::string kHeading = "\tTekst\tBeløb";
const std::string kRule = "\t\t––––––";
const std::string kDoubleRule = "\t\t======";

class NoteCodes : public Evaluation {
protected:
    NoteCodes() {
        fDocument.SetTable("key A art=Rente ejnr=1\nkey B art=Rente ejnr=2\nkey Uden art=Rente ejnr=3");
        StartNotes(
            "NOTE\tA\tCIT\tSag #12\\ter lukket nu\tCase closed\n"
            "LINE\ta1\t100,00\t\t\t00\n"
            "LINE\ta2\t20,00\t\t\t00\n"
            "NOTE\tB\tCIT\tB-tekst\t\n"
            "LINE\tb\t3,00\t\t\t00\n"
            "NOTE\tC\tCIT\t\t\n"
            "LINE\tc\t400,00\t\t\t00\n"
            "NOTE\tIntern\tI\t\t\n"
            "LINE\ti\t1,00\t\t\t00\n");
    }
};

TEST_F(NoteCodes, YGivesTheWholeTextOfEachNote) {
    EXPECT_EQ(Expand("Y;navn=A;navn=B"), Texts{"\tSag #12 er lukket nu"});
    EXPECT_EQ(Expand("Y;navn=A", {.LineWidth = 12}), (Texts{"Sag #12", "er", "lukket nu"}));
    EXPECT_EQ(Expand("Y;navn=Uden"), Texts{});
    fDocument.Options.TextID = PrintLanguage::Foreign;
    EXPECT_EQ(Expand("Y;art=Rente;def=ingen"), (Texts{"\tCase closed", "\tB-tekst", "\tingen"}));
}

TEST_F(NoteCodes, ANoteTextStandsInOneColumn) {
    TValuex value(Context(), {.Tabs = true});
    Expand(value, "Y;navn=A");
    Expand(value, "YP(5,60);navn=A");
    std::vector<std::pair<int, int>> columns;
    for (const OutputLine& line : value.Lines()) {
        for (const TColumnRecord& column : line.ColumnInfo->Columns()) columns.emplace_back(column.Start, column.Width);
    }
    EXPECT_THAT(columns, ElementsAre(FieldsAre(1, 79), FieldsAre(5, 60)));
    EXPECT_TRUE(value.JResult().NoteTextTable);
    EXPECT_FALSE(value.Format().PadText);
}

TEST_F(NoteCodes, ZGivesTheRowsThatItsOptionsAskFor) {
    const std::pair<const char*, Texts> cases[] = {
        {"Z;navn=B", {kHeading, "\tb\t3,00", "\tI alt\t3,00"}},
        {"ZH;navn=B;tot=Sum", {"\tb\t3,00", "\t\t––––", "\tSum\t3,00", "\t\t===="}},
        {"Z;navn=A;navn=-B;tot=Sum", {kHeading, "\ta1\t100,00", "\ta2\t20,00", "\tb\t-3,00", "\tSum\t117,00"}},
        {"Z;navn=B;navn=-B;navn=EG.B;navn=-EG.B;navn=+B;tot=Sum", {kHeading, "\tb\t3,00", "\tb\t-3,00", "\tSum\t0,00"}},
        {"ZT;navn=B;navn=C", {kHeading, "\tb\t3,00", "\tc\t400,00"}},
        {"ZL;navn=A;navn=B", {kHeading, "\tI alt\t123,00"}},
        {"Z;navn=Uden;navn=Intern;navn=B", {kHeading, "\tb\t3,00", "\tI alt\t3,00"}},
        {"Z;navn=Uden;navn=Intern;tot=Sum", {}},
        {"ZT;art=Rente", {kHeading, "\ta1\t100,00", "\ta2\t20,00", kHeading, "\tb\t3,00"}},
        {"ZL;art=Rente;ejnr=1", {kHeading}},
    };
    for (const auto& [code, lines] : cases) EXPECT_EQ(Expand(code), lines) << code;
}

TEST_F(NoteCodes, WithoutTabsTheCellsStandAtTheirPositions) {
    EXPECT_EQ(Expand("ZP(2,8)(10,6);navn=B", {}), (Texts{"  Tekst    Beløb", "  b         3,00", "  I alt     3,00"}));
    EXPECT_EQ(Expand("RCP(2,8)(10,6);(navn=B;tot=T1);tot=T", {}),
              (Texts{"  Tekst    Beløb", "  T1        3,00", "  T         3,00", "            ===="}));
}

TEST_F(NoteCodes, RGivesEachGroupsTotalAndTheGrandTotal) {
    const std::pair<const char*, Texts> cases[] = {
        {"R;(navn=A;navn=B;tot=T1);(navn=C;tot=T2);tot=T",
         {kHeading, "\tT1\t123,00", "\tT2\t400,00", kRule, "\tT\t523,00", kDoubleRule}},
        {"RCT;(navn=A;tot= T1 );navn=B", {kHeading, "\tT1\t120,00", "\tI alt\t120,00", kDoubleRule}},
        {"R;(navn=Uden;tot=T1);(navn=C;tot=T2);(navn=Uden)",
         {kHeading, "\tT2\t400,00", kRule, "\tI alt\t400,00", kDoubleRule}},
        {"R;(navn=Uden;tot=T1);tot=T", {}},
        {"R;(navn=B;tot=T1);(navn=-B;tot=T2);(navn=EG.B;tot=T3);tot=T",
         {kHeading, "\tT1\t3,00", "\tT2\t-3,00", "\t\t–––––", "\tT\t0,00", "\t\t====="}},
        {"RC;art=Rente", {"\ta2\t20,00", "\tI alt\t120,00", "\tb\t3,00", "\tI alt\t3,00"}},
        {"R;navn=A", {"35 TValue::ProcessNoteLineParms: NULL pvi og VarName"}},
    };
    for (const auto& [code, lines] : cases) EXPECT_EQ(Expand(code), lines) << code;
}

TEST_F(NoteCodes, RLeavesEarlierTextAloneAndStripsStylesFromItsSubtotals) {
    TValuex value(Context(), {.Tabs = true});
    value.DoAdd(" Tekst[B+\tfoer ", AddMode::Append);
    EXPECT_EQ(Expand(value, "RCP(2,8)(10,6);(navn=B;tot='T1[U-#B');tot='T#B'"),
              (Texts{" Tekst[B+\tfoer ", kHeading, "\tT1\t3,00", "\tT[B+\t3,00", "\t\t===="}));
    EXPECT_EQ(value.Lines().back().ColumnInfo, value.Lines().at(1).ColumnInfo);
    EXPECT_EQ(value.Lines().back().ColumnInfo->Columns().at(1).Start, 10);
}

TEST_F(NoteCodes, ALettersReportIsNotStartedAgain) {
    fDocument.Options.NoteTarget = NoteAudience::Internal;
    EXPECT_THAT(Expand("ZL;navn=Intern"), ElementsAre(kHeading, EndsWith("1,00")));
    Context().Reset(fRange);
    Expand("A");
    EXPECT_EQ(Expand("ZL;navn=Intern"), Texts{});
}

TEST_F(NoteCodes, WithoutANoteServerTheyGiveNothing) {
    fDocument.Notes = nullptr;
    for (const char* code : {"Y;navn=A;def=ingen", "V", "Z;navn=A", "R;(navn=A)"}) EXPECT_EQ(Expand(code), Texts{});
}

}  // namespace
}  // namespace tavolin
