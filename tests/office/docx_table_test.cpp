#include <gmock/gmock.h>

#include "office/word/docx/bookmarks.h"
#include "support/docx_builder.h"
#include "support/docx_checks.h"

namespace tavolin {
namespace {

using testing::ElementsAre;

std::string CellWith(const std::string& properties, const std::string& text) {
    return "<w:tcPr>" + properties + "</w:tcPr>" + TextParagraphXml(text);
}

const std::string kTwoColumns = "<w:gridSpan w:val='2'/>";

TEST(DocxTables, AClearedCellKeepsTheFormatOfItsTextAndItsBookmarks) {
    const std::string code =
        "<w:pPr><w:jc w:val='right'/><w:rPr><w:sz w:val='40'/></w:rPr></w:pPr>"
        "<w:r><w:rPr><w:sz w:val='18'/><w:lang w:val='da-DK'/></w:rPr><w:t>#V</w:t></w:r>";
    WordDocument document =
        DocxBuilder(TableXml({{"<w:p/>" + ParagraphXml(code + RunsXml({"A"})) + TableXml({{"in"}}) + "<w:p/>"}}))
            .Document();
    ASSERT_EQ(document.Tables().size(), 1U);
    DocxRow row = document.Tables()[0].Rows()[0];
    DocxCell cell = row.Cells()[0];
    EXPECT_EQ(cell.Text(), "\r#VA\rin\r");

    AddBookmark(document, "BB0", row);
    row.KeepWithNext();
    std::vector<DocxParagraph> lines = cell.Clear(2);
    lines[0].AppendText("one");
    lines[1].AppendText("two", {.Bold = true, .Line = Underline::Double});

    const WordDocument saved = Reopened(document);
    EXPECT_EQ(Outline(saved), "one\rtwo\n\n");
    EXPECT_EQ(Query(saved, "count(//w:p[w:pPr/w:keepNext][w:pPr/w:jc]/w:r/w:rPr/w:sz[@w:val = 18])"), "2");
    EXPECT_EQ(Query(saved, "//w:r[w:rPr/*[1][self::w:b]][w:rPr/*[3][@w:val = 'double']]"), "two");
    EXPECT_EQ(Query(saved, "//w:tc/w:p[1]/w:bookmarkStart/@w:name"), "BB0");
}

TEST(DocxTables, InsertedColumnsRespectMergedCells) {
    const std::string shaded = CellWith("<w:tcW w:w='50' w:type='pct'/><w:shd w:fill='EEEEEE'/>", "b");
    WordDocument document = DocxBuilder(TableXml({{CellWith("<w:gridSpan w:val='3'/>", "title")},
                                                  {"a", shaded, "c"},
                                                  {CellWith(kTwoColumns, "left"), "c"},
                                                  {"a", CellWith(kTwoColumns, "right")},
                                                  {"short"}}))
                                .Document();
    DocxTable table = document.Tables()[0];
    const std::vector<DocxRow> rows = table.Rows();
    EXPECT_EQ(rows[2].Cells()[1].Column(), 2U);

    auto cells = table.InsertColumns(rows[1].Cells()[1], 1, 2);
    ASSERT_EQ(cells[1].size(), 4U);
    EXPECT_TRUE(cells[0].empty() && cells[2].empty() && cells[3].empty() && cells[4].empty());
    cells[1][0].SetText("note");
    cells[1][3].SetText("sum");
    EXPECT_THAT(table.ColumnWidths(), ElementsAre(100, 100, 100, 100, 100, 100));
    table.SetColumnWidths(std::vector<double>{100, 10, 20, 30, 40, 50});

    EXPECT_EQ(Outline(Reopened(document)), "title\na|note|b||sum|c\nleft|c\na|right\nshort\n\n");
    EXPECT_EQ(Query(document, "count(//w:shd)"), "4");
    EXPECT_EQ(rows[0].Cells()[0].Width(), 250);
    EXPECT_EQ(rows[1].Cells()[2].Width(), 20);
    EXPECT_EQ(rows[2].Cells()[0].Width(), 200);
    EXPECT_EQ(rows[3].Cells()[1].Width(), 150);
}

TEST(DocxTables, RowsAndCellsAreFoundInContentControls) {
    const auto control = [](const std::string& xml) {
        return "<w:sdt><w:sdtPr/><w:sdtContent>" + xml + "</w:sdtContent></w:sdt>";
    };
    const std::string cell = "<w:tc>" + CellWith("<w:tcW w:w='400'/><w:tcBorders/>", "a") + "</w:tc>";
    WordDocument document =
        DocxBuilder(control("<w:tbl>" + control("<w:tr>" + control(cell) + "</w:tr>") + "</w:tbl>")).Document();
    DocxTable table = document.Tables().at(0);
    table.RemoveBorders();
    table.InsertColumns(table.Rows().at(0).Cells().at(0), 0, 1)[0][1].SetText("b");

    EXPECT_EQ(Outline(Reopened(document)), "a|b\n\n");
    EXPECT_THAT(table.ColumnWidths(), ElementsAre(20, 20));
    EXPECT_EQ(Query(document, "concat(count(//w:tr/w:tc), count(//w:tcBorders), //w:insideH/@w:val)"), "20none");
}

TEST(DocxTables, DeletingRowsLeavesNothingHalf) {
    const std::string opening =
        ParagraphXml("<w:bookmarkStart w:id='1' w:name='b'/><w:r><w:fldChar w:fldCharType='begin'/></w:r>");
    const std::string closing =
        ParagraphXml("<w:r><w:fldChar w:fldCharType='end'/><w:t>kept</w:t></w:r><w:bookmarkEnd w:id='1'/>");
    WordDocument document = DocxBuilder(TableXml({{CellWith("<w:vMerge w:val='restart'/>", "tall"), opening},
                                                  {CellWith("<w:vMerge/>", ""), closing}}) +
                                        TextParagraphXml("between") + TableXml({{"1"}, {"2"}}))
                                .Document();
    const std::vector<DocxTable> tables = document.Tables();
    tables[0].Rows()[0].Delete();
    for (DocxRow& row : tables[1].Rows()) row.Delete();

    EXPECT_EQ(Outline(Reopened(document)), "tall|kept\nbetween\n");
}

TEST(DocxTables, AppendedTablesPrintAsBuilt) {
    WordDocument document = DocxBuilder(TextParagraphXml("text")).Document();
    document.AppendPageBreak();
    for (const char* number : {"1", "2"}) {
        DocxRow head = document.AppendTable(1, std::vector<double>{24, 100, 100}).Rows()[0];
        const std::vector<DocxCell> data = head.InsertBelow().Cells();
        head.MergeCells(1, 2);
        head.Cells()[0].SetText(number);
        head.Cells()[1].SetText("a note that needs both columns\r\nmore");
        DocxCell(data[1]).SetText("x");
        DocxCell(data[2]).SetText("y");
    }
    document.Sections()[0].SetLandscape();

    EXPECT_EQ(document.Tables().size(), 2U);
    EXPECT_NEAR(document.Sections()[0].UsableWidth(), 697.9, 0.01);
    EXPECT_THAT(
        PrintedPages(document),
        ElementsAre("text",
                    "1 a note that needs both columns\nmore\nx y\n2 a note that needs both columns\nmore\nx y"));
}

}  // namespace
}  // namespace tavolin
