#include "support/docx_checks.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "core/text.h"
#include "office/ooxml/relationships.h"
#include "office/ooxml/xml.h"
#include "office/word/docx/markup.h"
#include "platform/qt_desktop.h"
#include "support/test_files.h"

namespace tavolin {

namespace {

/// Each finds something that must not be.
constexpr const char* kFaults[] = {
    "//w:tc[not(w:p or w:sdt) or *[last()][self::w:tbl]]",
    "//w:tbl[not(.//w:tr) or not(w:tblPr) or not(w:tblGrid)]",
    "//w:tr[not(.//w:tc)]",
    "//w:tbl/w:tr[count(w:tc[not(w:tcPr/w:gridSpan)]) + sum(w:tc/w:tcPr/w:gridSpan/@w:val) > count(../w:tblGrid/*)]",
    "//w:tr[1]/w:tc/w:tcPr/w:vMerge[not(@w:val = 'restart')]",
    "//w:p/w:pPr[preceding-sibling::*] | //w:r/w:rPr[preceding-sibling::*] | //w:tc/w:tcPr[preceding-sibling::*]",
    "//w:body/w:sectPr[following-sibling::*] | //w:tc//w:sectPr | //w:body//w:body",
    "//w:body/w:r | //w:tc/w:r | //w:p/w:p | //w:p/w:t",
    "//w:bookmarkStart[not(@w:id = following::w:bookmarkEnd/@w:id)]",
    "//w:bookmarkEnd[not(@w:id = preceding::w:bookmarkStart/@w:id)]",
    "/*[count(//w:fldChar[@w:fldCharType = 'begin']) != count(//w:fldChar[@w:fldCharType = 'end'])]",
};

void ExpectSoundRelationships(const Package& package, const std::string& source, std::set<std::string>& seen) {
    std::set<std::string> ids;
    for (const Relationship& related : Relationships(package, source)) {
        EXPECT_TRUE(ids.insert(related.Id).second) << related.Id;
        if (related.External || !seen.insert(related.Target).second) continue;
        EXPECT_TRUE(package.Has(related.Target)) << related.Target;
        EXPECT_NE(package.ContentType(related.Target), "") << related.Target;
        ExpectSoundRelationships(package, related.Target, seen);
    }
}

void ExpectSoundStory(const WordDocument& document, const std::string& story, std::set<std::string>& ids) {
    const pugi::xml_node root = document.Contents().Xml(story);
    for (const char* fault : kFaults) EXPECT_FALSE(root.select_node(fault)) << story << ": " << fault;
    for (const auto& id : root.select_nodes("(//w:bookmarkStart/@w:id | //wp:docPr/@id)[not(ancestor::mc:Fallback)]"))
        EXPECT_TRUE(ids.insert(std::string(id.parent().name()) + id.attribute().value()).second) << id.parent().name();
    for (const auto& id : root.select_nodes("//@r:*"))
        EXPECT_TRUE(FindRelationship(document.Contents(), story, id.attribute().value())) << id.parent().name();
}

std::string RowOutline(pugi::xml_node row) {
    std::string line;
    for (const DocxCell& cell : DocxRow(row).Cells()) line += cell.Text() + '|';
    line.pop_back();
    return line;
}

}  // namespace

void ExpectSoundDocx(const std::filesystem::path& file) {
    Package package(ReadTestFile(file));
    EXPECT_TRUE(package.ContentType(MainEntry(package)).ends_with(".document.main+xml"));
    std::set<std::string> entries;
    ExpectSoundRelationships(package, "", entries);

    const WordDocument document(std::move(package));
    std::set<std::string> ids;
    for (const std::string& story : document.Stories()) ExpectSoundStory(document, story, ids);
}

WordDocument Reopened(WordDocument& document) {
    const PrivateFolder folder;
    document.Save(folder / "saved.docx");
    ExpectSoundDocx(folder / "saved.docx");
    return WordDocument(Package(ReadTestFile(folder / "saved.docx")));
}

std::string Outline(const WordDocument& document) {
    std::string text;
    Descend(document.Body(), [&](pugi::xml_node element) {
        if (!Is(element, "w:p") && !Is(element, "w:tr")) return true;
        text += (Is(element, "w:p") ? DocxParagraph(element).Text() : RowOutline(element)) + '\n';
        return false;
    });
    return ToUtf8(text);
}

std::string Query(const WordDocument& document, const std::string& xpath, const std::string& kind) {
    const Package& package = document.Contents();
    const std::string entry = kind.empty() ? document.Entry() : RelatedEntry(package, document.Entry(), kind).value();
    return pugi::xpath_query(xpath.c_str()).evaluate_string(package.Xml(entry));
}

std::vector<std::string> PrintedPages(const std::filesystem::path& file) {
    const PrivateFolder folder;
    EXPECT_EQ(QtDesktop().Convert({file}, "pdf", folder.Path()), Desktop::Conversion::Done);
    std::filesystem::path result = (folder / file.filename()).replace_extension(".pdf");
    EXPECT_EQ(std::system(("pdftotext -layout '" + result.string() + "'").c_str()), 0);

    std::string text = ReadTestFile(result.replace_extension(".txt"));
    const auto repeats = [](char left, char right) { return left == right && (left == ' ' || left == '\n'); };
    text.erase(std::unique(text.begin(), text.end(), repeats), text.end());
    text = ReplaceAll(text, "\n ", "\n");
    std::vector<std::string> pages;
    for (const std::string_view page : Split(text, '\f')) pages.emplace_back(Trim(page));
    pages.pop_back();
    return pages;
}

std::vector<std::string> PrintedPages(WordDocument& document) {
    const PrivateFolder folder;
    document.Save(folder / "printed.docx");
    ExpectSoundDocx(folder / "printed.docx");
    return PrintedPages(folder / "printed.docx");
}

}  // namespace tavolin
