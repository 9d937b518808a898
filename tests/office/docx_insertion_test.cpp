#include <gmock/gmock.h>

#include "office/word/docx/insertion.h"
#include "support/docx_builder.h"
#include "support/docx_checks.h"

namespace tavolin {
namespace {

using testing::ElementsAre;

std::string Numbering(const std::string& format) {
    return "<w:abstractNum w:abstractNumId='0'><w:nsid w:val='11112222'/><w:lvl w:ilvl='0'><w:start w:val='1'/>"
           "<w:numFmt w:val='" +
           format +
           "'/><w:lvlText w:val='%1)'/></w:lvl></w:abstractNum>"
           "<w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>";
}

std::string Styled(const std::string& id, const std::string& text) {
    return ParagraphXml("<w:pPr><w:pStyle w:val='" + id + "'/></w:pPr>" + RunsXml({text}));
}

const std::string kNumbered = "<w:pPr><w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/></w:numPr></w:pPr>";

TEST(DocxInsertion, BringsAlongWhatTheContentRefersTo) {
    WordDocument target =
        DocxBuilder(ParagraphXml(kNumbered + BookmarkXml(1, "Both", RunsXml({"own"})) + PictureXml("rId1")))
            .WithPicture("rId1")
            .With("numbering", Numbering("decimal"))
            .With("styles", StyleXml("Overskrift1", "heading 1") + StyleXml("List", "other"))
            .Document();
    const std::string marks = BookmarkXml(1, "New") + BookmarkXml(2, "both") + "<w:commentRangeStart w:id='0'/>" +
                              "<w:r><w:commentReference w:id='0'/><w:footnoteReference w:id='5'/></w:r>";
    const WordDocument source =
        DocxBuilder(Styled("Heading1", "title") + Styled("List", "item") + ParagraphXml(PictureXml("rId1") + marks))
            .WithPicture("rId1")
            .With("numbering", Numbering("upperLetter"))
            .With("styles", StyleXml("Heading1", "Heading 1", "<w:rPr><w:caps/></w:rPr>") +
                                StyleXml("List", "list", kNumbered) +
                                StyleXml("Unused", "7", "<w:basedOn w:val='Heading1'/>"))
            .With("footnotes", "<w:footnote w:type='separator' w:id='0'><w:p/></w:footnote><w:footnote w:id='5'>" +
                                   TextParagraphXml("footnote") + "</w:footnote>")
            .WithHeader(ParagraphXml(RunsXml({"head"}) + PictureXml("rId9")))
            .WithPicture("rId9")
            .Document();
    AppendDocument(target, source);
    AppendDocumentOnNewPage(target, source);

    EXPECT_THAT(PrintedPages(target), ElementsAre(testing::MatchesRegex("head\n1\\) own\ntitle\nA\\) item\n.*footnote"),
                                                  testing::MatchesRegex("head\ntitle\nB\\) item\n.*footnote")));
    EXPECT_EQ(Query(target, "concat(count(//w:bookmarkStart), count(//w:commentReference))"), "20");
    EXPECT_NE(Query(target, "(//a:blip)[1]/@r:embed"), Query(target, "(//a:blip)[2]/@r:embed"));
    EXPECT_EQ(Query(target, "//w:style[w:name/@w:val = '7']/w:basedOn/@w:val", "styles"), "Overskrift1");
    EXPECT_EQ(Query(target, "count(//w:nsid[@w:val = '11112222'] | //w:num/following::w:abstractNum)", "numbering"),
              "1");
}

TEST(DocxInsertion, KeepsPagesTurnedAndHeadersWhereTheyBelong) {
    WordDocument target = DocxBuilder("<w:p/>").WithHeader(TextParagraphXml("base")).Document();
    AppendDocument(target, DocxBuilder(TableXml({{"one"}}) + "<w:p/>").WithHeader(TextParagraphXml("lost")).Document());
    AppendDocumentOnNewPage(target, DocxBuilder(TableXml({{"two"}}) + "<w:p/>").Document());
    AppendDocumentOnNewPage(target, DocxBuilder(TextParagraphXml("wide")).Landscape().WithHeader("<w:p/>").Document());
    AppendDocumentOnNewPage(target,
                            DocxBuilder(TextParagraphXml("four")).WithHeader(TextParagraphXml("own")).Document());

    EXPECT_THAT(PrintedPages(target), ElementsAre("base\none", "base\ntwo", "base\nwide", "own\nfour"));
    const std::vector<DocxSection> sections = target.Sections();
    ASSERT_EQ(sections.size(), 3U);
    EXPECT_TRUE(!sections[0].IsLandscape() && sections[1].IsLandscape() && !sections[2].IsLandscape());
}

TEST(DocxInsertion, SplitsTheTextAtABookmark) {
    const std::string mark = BookmarkXml(1, "Here");
    const struct {
        std::string Body;
        const char* Expected;
    } cases[] = {
        {ParagraphXml(RunsXml({"a"}) + mark + RunsXml({"b"})), "a\nT\n\nend\nb\n"},
        {TextParagraphXml("a") + ParagraphXml(mark) + TextParagraphXml("b"), "a\nT\n\nend\nb\n"},
        {TableXml({{"a"}}) + ParagraphXml(mark), "a\n\nT\n\nend\n"},
        {TableXml({{ParagraphXml(mark)}}) + "<w:p/>", "T\r\rend\n\n"},
    };
    const WordDocument source =
        DocxBuilder(TableXml({{"T"}}) + ParagraphXml("<w:pPr><w:sectPr/></w:pPr>") + TextParagraphXml("end"))
            .Document();
    for (const auto& [body, expected] : cases) {
        WordDocument target = DocxBuilder(body).Document();
        EXPECT_FALSE(InsertDocumentAfterBookmark(target, "Elsewhere", source));
        EXPECT_TRUE(InsertDocumentAfterBookmark(target, "Here", source));
        EXPECT_EQ(Outline(Reopened(target)), expected);
    }
}

}  // namespace
}  // namespace tavolin
