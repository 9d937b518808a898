#include <gmock/gmock.h>

#include "core/encoding.h"
#include "office/ooxml/relationships.h"
#include "office/word/docx/bookmarks.h"
#include "office/word/docx/custom_properties.h"
#include "office/word/docx/field_update.h"
#include "support/docx_builder.h"
#include "support/docx_checks.h"

namespace tavolin {
namespace {

/// Replaces each "{...}" of the main text by the lines.
void ReplaceBraces(WordDocument& document, const std::vector<std::string>& lines) {
    for (TextStretch& stretch : document.TextStretches()) {
        const std::string& text = stretch.Text();
        for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
            stretch.Replace(at, text.find('}', at) + 1, lines);
    }
}

TEST(DocxText, IsReplacedHoweverWordHasSplitIt) {
    const std::string bold = "<w:r><w:rPr><w:b/></w:rPr><w:t>n}, {x}{y}</w:t></w:r>";
    WordDocument document =
        DocxBuilder(ParagraphXml(RunsXml({"Kære Ω😀 {N", "a"}) +
                                 "<w:del w:id='1'><w:r><w:delText>}</w:delText></w:r></w:del>" +
                                 BookmarkXml(2, "_GoBack") + "<w:ins w:id='3'>" + RunsXml({"v"}) + bold + "</w:ins>") +
                    TableXml({{"{cell}"}}) + "<w:sdt><w:sdtContent>" +
                    ParagraphXml(FieldXml("PAGE {", "1") + RunsXml({" {over"})) + "</w:sdtContent></w:sdt>" +
                    TextParagraphXml("three") + TextParagraphXml("paragraphs} end"))
            .Document();
    ReplaceBraces(document, {" Åse & <co>\x01"_dk});

    const WordDocument saved = Reopened(document);
    EXPECT_EQ(Outline(saved), "Kære ??  Åse & <co>,  Åse & <co> Åse & <co>\n{cell}\n1  Åse & <co> end\n");
    EXPECT_EQ(Query(saved, "//w:t[1][@xml:space = 'preserve']"), "Kære Ω😀 ");
    EXPECT_EQ(Query(saved, "//w:r[w:rPr/w:b]/w:t"), " Åse & <co>");
    EXPECT_EQ(Query(saved, "count(//w:del | //w:ins)"), "0");
}

TEST(DocxText, FurtherLinesBecomeParagraphsWithTheirOwnTabStops) {
    const std::string format =
        "<w:pPr><w:pStyle w:val='S'/><w:pageBreakBefore/><w:jc w:val='both'/><w:sectPr/></w:pPr>";
    WordDocument document =
        DocxBuilder(ParagraphXml(format + RunsXml({"a"}) + "<w:hyperlink>" + RunsXml({"b{}c"}) + "</w:hyperlink>") +
                    "<w:p/>")
            .With("styles",
                  StyleXml("B", "Base", "<w:basedOn w:val='S'/><w:pPr><w:tabs><w:tab w:pos='500'/></w:tabs></w:pPr>") +
                      StyleXml("S", "3", "<w:basedOn w:val='B'/>"))
            .Document();
    std::vector<DocxParagraph> lines =
        document.TextStretches()[0].Replace(2, 4, std::vector<std::string>{"1", "2\tx", ""});
    lines[1].SetTabStops(std::vector<TabStop>{{100, true}, {10, false}}, document.Styles());

    const WordDocument saved = Reopened(document);
    EXPECT_EQ(Outline(saved), "ab1\n2\tx\nc\n\n");
    EXPECT_EQ(Query(saved, "concat(count(//w:jc), count(//w:pageBreakBefore), count(//w:p[1]//w:pageBreakBefore))"),
              "311");
    EXPECT_EQ(Query(saved, "concat(count(//w:p//w:sectPr), //w:p[w:pPr/w:sectPr])"), "1c");
    EXPECT_EQ(Query(saved, "concat(//w:tabs/*[1]/@w:pos, //w:tabs/*[2]/@w:val, //w:tabs/*[3]/@w:val)"),
              "200clearright");
    EXPECT_EQ(Query(saved, "name(//w:p[2]/w:pPr/w:tabs/following-sibling::*)"), "w:jc");
    EXPECT_EQ(saved.Styles().FindParagraphStyle("3"), "S");
    EXPECT_EQ(saved.Styles().FindParagraphStyle("S"), std::nullopt);
}

TEST(DocxText, IsFoundUnderAnyPrefix) {
    Package package(DocxBuilder("").Bytes());
    package.Write(
        MainEntry(package), "any",
        "<document xmlns='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
        " xmlns:n='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><body><p><r><t>{}</t></r></p>"
        "<sectPr><pgSz n:w='4880' n:h='9000'/></sectPr></body></document>");
    WordDocument document(std::move(package));
    ReplaceBraces(document, {"value"});

    EXPECT_EQ(Outline(Reopened(document)), "value\n");
    EXPECT_EQ(document.Sections()[0].UsableWidth(), 100);
}

TEST(DocxText, GoesAfterABookmarkWhereverThatEnds) {
    const std::string italic = "<w:r><w:rPr><w:i/></w:rPr><w:t>Til: </w:t></w:r>";
    WordDocument document = DocxBuilder(ParagraphXml(BookmarkXml(1, "inside", italic) + RunsXml({"!"})) +
                                        BookmarkXml(2, "Whole", TextParagraphXml("whole")) + TextParagraphXml("next"))
                                .WithHeader(ParagraphXml(BookmarkXml(3, "Above")))
                                .Document();
    InsertAfterBookmark(document, "Inside", "a\nb");
    InsertAfterBookmark(document, "Whole", "c");
    InsertAfterBookmark(document, "Above", "d");
    InsertAfterBookmark(document, "Missing", "e");

    const WordDocument saved = Reopened(document);
    EXPECT_EQ(Outline(saved), "Til: a\nb!\nwhole\ncnext\n");
    EXPECT_EQ(Query(saved, "//w:p[2]/w:r[w:rPr/w:i]"), "b");
    EXPECT_EQ(Query(saved, "/", "header"), "d");
}

TEST(DocxFields, GetTheResultsThatTheDocumentItselfKnows) {
    const std::string oneRun =
        "<w:r><w:t>(</w:t><w:fldChar w:fldCharType='begin'/><w:instrText>REF "
        "</w:instrText><w:instrText>Name</w:instrText>"
        "<w:fldChar w:fldCharType='end'/><w:t>)</w:t></w:r>";
    const std::string simple =
        "<w:fldSimple w:instr='DOCPROPERTY \"client\" \\* "
        "Upper'><w:r><w:rPr><w:b/></w:rPr><w:t>old</w:t></w:r></w:fldSimple>";
    const std::string nested =
        FieldXml("IF </w:instrText></w:r>" + FieldXml("REF Name", "old") + "<w:r><w:instrText> = 1", "if");
    WordDocument document =
        DocxBuilder(ParagraphXml(oneRun) + ParagraphXml(FieldXml(R"(SET Name "a \"b\" \\")", "old")) +
                    ParagraphXml(simple) +
                    ParagraphXml(BookmarkXml(1, "Marked", RunsXml({"ma", "rk"})) + FieldXml("Marked", "old")) +
                    ParagraphXml(FieldXml("REF Marked \\r", "1.2") + FieldXml("REF None", "?") + FieldXml("PAGE", "7") +
                                 nested))
            .WithHeader(ParagraphXml(FieldXml("ref NAME \\* MERGEFORMAT", "old")))
            .Document();
    SetCustomProperty(document, "Client", "first");
    SetCustomProperty(document, "Client", "Søren"_dk);
    UpdateFields(document);
    UpdateFields(document);

    const WordDocument saved = Reopened(document);
    EXPECT_EQ(Outline(saved), "(a \"b\" \\)\na \"b\" \\\nSØREN\nmarkmark\n1.2?7if\n");
    EXPECT_EQ(Query(saved, "//w:r[w:rPr/w:b]/w:t"), "SØREN");
    EXPECT_EQ(Query(saved, "count(//w:bookmarkStart[@w:name = 'Name'])"), "1");
    EXPECT_EQ(Query(saved, "//w:t", "header"), "a \"b\" \\");
    EXPECT_EQ(CustomProperties(saved).size(), 1U);
}

}  // namespace
}  // namespace tavolin
