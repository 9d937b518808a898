#include "core/text.h"
#include "form_fixture.h"
#include "forms/fonts/program_font.h"
#include "forms/lines/line_painter.h"
#include "forms/lines/sheet_cells.h"

namespace tavolin {
namespace {

using Texts = std::vector<std::string>;

constexpr int kRowPitch = 23;

class Lines : public FormFixture {
protected:
    void Define(std::string_view lines) {
        Start(std::string("number A; number EG.A; number B; number C; text Dato\nform Hoved size 60 50 {\n")
                  .append(lines)
                  .append("\n}"));
    }

    TLineList& LayOut(FormKind kind = FormKind::Screen) {
        Open(kind).Lines().Calculate(kind == FormKind::Print ? fPrintFonts : fScreenFonts, fCanvas);
        return fForm->Lines();
    }

    /// A note of so many amount lines.
    void GiveNote(std::string_view name, int lines) {
        std::string records = std::string("NOTE\t").append(name).append("\tCIT\tEn  tekst -- om noget\t\n");
        for (int line = 1; line <= lines; ++line) records += "LINE\tl" + std::to_string(line) + "\t1,00\t\t\t00\n";
        ImportTestNotes(*fDocument, records);
    }

    /// The texts of each row as it is printed, from the left.
    Texts Print(Sheet& sheet) {
        fCanvas.Texts.clear();
        sheet.FirstRow = PaintLines(fForm->Lines(), fPrintFonts, fCanvas, sheet);
        std::map<int, std::map<int, std::string>> rows;
        for (const auto& text : fCanvas.Texts) rows[text.Place.Top][text.Place.Left] = Trim(text.Text);
        Texts result;
        for (const auto& [top, texts] : rows) {
            result.emplace_back();
            for (const auto& [left, text] : texts) result.back() += (result.back().empty() ? "" : "|") + text;
        }
        return result;
    }

    Texts Print() {
        Sheet sheet{.Space = 10000};
        return Print(sheet);
    }

    const Rect& PlaceOf(int row, int item) { return fForm->Lines().Rows().at(row).Items.at(item).Pixels; }
};

TEST_F(Lines, TextsAndFieldsStandInTheirColumnsWithoutOverlapping) {
    Define(R"("Kort.....                      kr."; field A 20 10; field B 40 10
              "En lang ledetekst"; field C 20 10)");
    const TLineList& lines = LayOut();
    const Rect a = Field("A").GetPixelRect();
    EXPECT_EQ(Field("C").GetPixelRect(), a.Moved(0, kRowPitch));
    EXPECT_GE(a.Left, 190);
    EXPECT_GE(a.Width(), 100);
    EXPECT_EQ(PlaceOf(0, 0).Right, a.Left - 10) << "the filler";
    EXPECT_GT(PlaceOf(0, 1).Left, a.Right);
    EXPECT_GT(Field("B").GetPixelRect().Left, PlaceOf(0, 1).Left + 30);
    EXPECT_GT(lines.Extent().Width, Field("B").GetPixelRect().Right);
    EXPECT_EQ(lines.ContentHeight(), kRowPitch + 20);

    fForm->Lines().Calculate(fScreenFonts, fCanvas);
    EXPECT_EQ(Field("A").GetPixelRect(), a);
}

TEST_F(Lines, ALargerFontPushesFieldsAsideAndRowsDown) {
    Define(R"("[THL1[XOverskrift"; field A 12 5
              "b"; field B 12 5)");
    fScreenFonts.SetFont(StyleRole::HL1, {.Size = 20});
    LayOut();
    EXPECT_EQ(Field("A").GetPixelRect().Left, 220);
    EXPECT_EQ(Field("A").GetPixelRect().Top, 10);
    EXPECT_EQ(Field("B").GetPixelRect().Top, 43);
}

TEST_F(Lines, PaintingFollowsStylesRulesAndTheClip) {
    Define(R"("ab[B+[W+cd[W-e"; ""; "  ----"; ""; "[C[P(10,40)Midt")");
    const TLineList& lines = LayOut();
    PaintAll(lines, fScreenFonts, fCanvas, {0, 0, 1000, 60});
    ASSERT_EQ(fCanvas.Texts.size(), 3U);
    EXPECT_EQ(fCanvas.Texts[1].Place, (Rect{20, 0, 40, 20}));
    EXPECT_TRUE(fCanvas.Texts[1].UsedFont.Bold && !fCanvas.Texts[1].UsedFont.Underline);
    EXPECT_THAT(fCanvas.Lines, ElementsAre(Rect{20, 19, 40, 19}, Rect{20, 21, 40, 21}, Rect{20, 56, 60, 56}));

    PaintAll(lines, fScreenFonts, fCanvas, {0, 90, 1000, 100});
    ASSERT_EQ(fCanvas.Texts.size(), 4U);
    EXPECT_EQ(fCanvas.Texts.back().Place.Left, 280);
}

TEST_F(Lines, RulesOnTheScreenAreAtLeastAsThickAsTheOutlinePen) {
    Define(R"("  ----")");
    const TLineList& lines = LayOut();
    for (const auto& [outline, width] : {std::pair(0, 1), {1, 1}, {3, 3}}) {
        fCanvas.LineWidths.clear();
        const Pen pen{Color::FromSystem(SystemColor::WindowText), outline};
        PaintAll(lines, fScreenFonts, fCanvas, {0, 0, 1000, 60}, &pen);
        EXPECT_THAT(fCanvas.LineWidths, ElementsAre(width)) << outline;
    }
    fCanvas.LineWidths.clear();
    PaintAll(lines, fScreenFonts, fCanvas, {0, 0, 1000, 60});
    EXPECT_THAT(fCanvas.LineWidths, ElementsAre(1));
}

TEST_F(Lines, TheStatusLineHasItsOwnFontAndIsCentred) {
    Define(R"("[THL1[XSkat"; field A 10 5)");
    LayOut(FormKind::Status).CentreVertically(40, 19);
    EXPECT_EQ(PlaceOf(0, 0).Left, 19);
    EXPECT_EQ(PlaceOf(0, 0).Top, 12);
    EXPECT_EQ(Field("A").GetPixelRect().Top, 12);
    EXPECT_EQ(Field("A").Look().TextFont, fScreenFonts.FontOf(kCanvasFontRole));
}

TEST_F(Lines, TablesAddRowsAndFieldsStayWithTheirLines) {
    Define(R"("[JZE;navn=C"; "[D[JZEP(4,20)(30,10);navn=A"; "B er"; field B 30 10; "[JYEP(5,10);navn=A"; "Slut")");
    GiveNote("A", 2);
    Set("B", "1234");
    LayOut(FormKind::Print);
    EXPECT_THAT(Print(), ElementsAre("Tekst|Beløb"_dk, "l1|1,00", "l2|1,00", "I alt|2,00", "B er|1.234",
                                     "En  tekst -- om noget", "Slut"));
    EXPECT_EQ(Field("B").Line(), 6);
    EXPECT_EQ(fForm->Lines().Rows()[6].Height, 60) << "the note's text is wrapped";
}

TEST_F(Lines, ACellMayBeARuleOrCarryStyles) {
    const TColumnRecord column{.Width = 9, .Start = 21, .RightAligned = true};
    const Fragment rule("––––"_dk, column);
    EXPECT_EQ(std::tuple(rule.DrawnAs, rule.Column, rule.Width), std::tuple(Rule::Single, 26, 4));
    EXPECT_EQ(Fragment("==a", column).DrawnAs, Rule::None);
    const Fragment total(" [B+12[W+ ", column);
    EXPECT_EQ(std::tuple(total.Text, total.Format.Bold, total.Underline), std::tuple("12", true, Rule::Double));
}

TEST_F(Lines, ASuppressedLineIsPrintedOnlyForItsNote) {
    Define(R"(if C > 0; "a"; field A 10 12; "b"; field B 10 12; endif; "c"; field EG.A 10 12)");
    GiveNote("A", 1);
    Set("EG.A", "0");
    LayOut(FormKind::Print);
    EXPECT_THAT(fForm->CollectNotes(), IsEmpty());
    EXPECT_THAT(Print(), ElementsAre("c|0"));
    EXPECT_EQ(Field("EG.A").GetPixelRect().Top, 0);

    PrintNotesFor(NoteAudience::Client);
    LayOut(FormKind::Print);
    EXPECT_EQ(fForm->CollectNotes({{.VarName = "Tidligere", .Number = 1}}).size(), 2U);
    EXPECT_THAT(Print(), ElementsAre("a|2|1", "c|2|0")) << "both fields have note number 2";
}

TEST_F(Lines, APrintedScreenFormHasItsNoteNumbersAfterTheValue) {
    Define(R"("a"; field A 10 12)");
    GiveNote("A", 3);
    PrintNotesFor(NoteAudience::Client);
    LayOut();
    fForm->CollectNotes();
    EXPECT_THAT(Print(), ElementsAre("a|3|1"));
    EXPECT_EQ(fCanvas.Texts.back().UsedFont.Size, 7);
}

TEST_F(Lines, TheFixedGridIgnoresTheFontsAndShortensDates) {
    Define(R"("a"; "    b"; field Dato 11 8; "c")");
    Set("Dato", "31.12.2023");
    Open(FormKind::Print).Lines().CalculatePrint(fPrintFonts, fCanvas, 30.5, 12.5);
    EXPECT_EQ(Field("Dato").GetPixelRect(), (Rect{125, 30, 225, 60}));
    EXPECT_EQ(PlaceOf(1, 1), (Rect{50, 30, 75, 60}));
    EXPECT_EQ(PlaceOf(2, 0).Top, 61);
    Sheet sheet{.FirstRow = FirstRowOfLine(fForm->Lines(), 2), .LastLine = 1, .Space = 1000};
    EXPECT_THAT(Print(sheet), ElementsAre("b|31.12.23"));
}

TEST_F(Lines, ATableMovesToTheNextSheetUnlessNoSheetCanHoldIt) {
    Define(R"("a"; "b"; "c"; "[JZET;navn=A"; "d")");
    GiveNote("A", 5);
    const TLineList& lines = LayOut(FormKind::Print);
    const auto rowsPerSheet = [&](int rowsThatFit) {
        std::vector<std::size_t> counts;
        for (Sheet sheet{.Space = rowsThatFit * kRowPitch}; HasMoreToPrint(lines, sheet.FirstRow);) {
            counts.push_back(Print(sheet).size());
        }
        return counts;
    };
    EXPECT_THAT(rowsPerSheet(8), ElementsAre(3, 7));
    EXPECT_THAT(rowsPerSheet(4), ElementsAre(4, 4, 2));
    EXPECT_THAT(rowsPerSheet(6), ElementsAre(6, 4));
    EXPECT_THAT(rowsPerSheet(0), testing::Each(1));
}

TEST_F(Lines, ATableBeforeASuppressedLineNeedsOneRowLess) {
    Define(R"("a"; "b"; "c"; "[JZET;navn=A"; if C > 0; "d"; endif)");
    GiveNote("A", 5);
    LayOut(FormKind::Print);
    Sheet sheet{.Space = 8 * kRowPitch};
    EXPECT_EQ(Print(sheet).size(), 4U);
}

TEST_F(Lines, SheetCellsLineUpAndNeverShareAColumn) {
    Define(R"("a  b  c            e"; "a     c  d"; field A 20 5; ""; field B 1 5)");
    std::vector<std::vector<int>> columns;
    for (const auto& row : SheetCells(Open().Lines())) {
        if (!row.empty()) columns.emplace_back();
        for (const SheetCell& cell : row) columns.back().push_back(cell.Column);
    }
    EXPECT_THAT(columns, ElementsAre(ElementsAre(1, 2, 3, 5), ElementsAre(1, 3, 4, 5), ElementsAre(1)));
}

}  // namespace
}  // namespace tavolin
