#include "mkyear/word_template.h"

#include <map>

#include <fmt/format.h>

#include "core/text.h"
#include "mkyear/compile_year.h"
#include "mkyear/name_table.h"
#include "mkyear/source_reader.h"
#include "office/ooxml/relationships.h"

namespace tavolin {
namespace {

using mkyear::SourceReader;

constexpr const char* kMainEntry = "word/document.xml";
constexpr std::size_t kTwipsPerPoint = 20;
constexpr std::size_t kMaxPoints = 1000;
constexpr std::size_t kMaxIntensity = 255;

/// A4, with the 422 points of text that tables with a column per period are fitted to.
constexpr std::string_view kPage =
    R"(<w:pgSz w:w="11906" w:h="16838"/>)"
    R"(<w:pgMar w:top="1900" w:right="1733" w:bottom="1500" w:left="1733" w:header="850" w:footer="700" w:gutter="0"/>)";
constexpr std::string_view kDefaults =
    R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:cs="Arial"/>)"
    R"(<w:sz w:val="20"/><w:lang w:val="da-DK"/></w:rPr></w:rPrDefault></w:docDefaults>)";
/// Without this, Word lays the document out as its versions before 2013 did.
constexpr std::string_view kSettings =
    R"(<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word")"
    R"( w:val="15"/></w:compat>)";

std::string ContentType(std::string_view kind) {
    return fmt::format("application/vnd.openxmlformats-officedocument.wordprocessingml.{}+xml", kind);
}

std::string Root(std::string_view name, std::string_view content) {
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                       R"(<w:{0} xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
                       R"( xmlns:r="{1}">{2}</w:{0}>)",
                       name, kRelationshipsNamespace, ToUtf8(content));
}

std::string TextRun(std::string_view text, std::string_view element = "t") {
    const std::string escaped = ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;");
    return fmt::format(R"(<w:r><w:{0} xml:space="preserve">{1}</w:{0}></w:r>)", element, escaped);
}

std::string FieldRuns(std::string_view code) {
    return fmt::format(R"({0}"begin"/></w:r>{1}{0}"separate"/></w:r>{0}"end"/></w:r>)",
                       "<w:r><w:fldChar w:fldCharType=", TextRun(code, "instrText"));
}

std::size_t ReadTwips(SourceReader& in) {
    return in.ReadNumber(kMaxPoints).Value * kTwipsPerPoint;
}

std::string ReadColor(SourceReader& in) {
    std::string color;
    for (int part = 0; part < 3; ++part) color += fmt::format("{:02X}", in.ReadNumber(kMaxIntensity).Value);
    return color;
}

/// What follows a style's name.
std::string ReadStyleProperties(SourceReader& in) {
    std::string bold, color, size, keep, above, below, spacing, alignment;
    const auto rule = [](std::string_view side, std::string_view kind) {
        return fmt::format(R"(<w:{} w:val="{}" w:sz="4" w:space="2" w:color="808080"/>)", side, kind);
    };
    while (!in.AtStatementEnd()) {
        const std::string_view option = in.ReadWord();
        if (option == "bold")
            bold = "<w:b/>";
        else if (option == "color")
            color = fmt::format(R"(<w:color w:val="{}"/>)", ReadColor(in));
        else if (option == "size")
            size = fmt::format(R"(<w:sz w:val="{}"/>)", 2 * in.ReadNumber(kMaxPoints).Value);
        else if (option == "keep")
            keep = "<w:keepNext/>";
        else if (option == "overline")
            above = rule("top", "single");
        else if (option == "underline")
            below = rule("bottom", in.Accept("double") ? "double" : "single");
        else if (option == "before" || option == "after")
            spacing += fmt::format(R"( w:{}="{}")", option, ReadTwips(in));
        else if (option == "right")
            alignment = R"(<w:jc w:val="right"/>)";
        else
            in.Fail("an unknown option of a style");
    }
    return fmt::format("<w:pPr>{}<w:pBdr>{}{}</w:pBdr><w:spacing{}/>{}</w:pPr><w:rPr>{}{}{}</w:rPr>", keep, above,
                       below, spacing, alignment, bold, color, size);
}

class TemplateCompiler {
public:
    TemplateCompiler() { fPackage.Write(kMainEntry, ContentType("template.main"), {}); }

    void ReadStatement(SourceReader& in);
    std::string Finish();

private:
    void ReadStyle(SourceReader& in);
    void ReadHeader(SourceReader& in, const std::string& kind);
    std::string ReadBlock(SourceReader& in);
    std::string ReadParagraph(SourceReader& in);
    std::string ReadTable(SourceReader& in);
    std::string ReadStyleUse(SourceReader& in);
    std::string AddEntry(const std::string& kind, std::string_view root, std::string_view content);

    Package fPackage;
    std::map<std::string, std::string, std::less<>> fStyleIds;
    std::string fStyles;
    std::string fBody;
    std::string fHeaderReferences;
    int fBookmarks = 0;
};

void TemplateCompiler::ReadStatement(SourceReader& in) {
    if (in.Accept("style"))
        ReadStyle(in);
    else if (in.Sees("header") || in.Sees("footer"))
        ReadHeader(in, std::string(in.ReadWord()));
    else
        fBody += ReadBlock(in);
}

void TemplateCompiler::ReadStyle(SourceReader& in) {
    const std::string name(in.SeesNumeral() ? in.ReadNumeral() : in.ReadWord());
    const bool isDefault = fStyleIds.empty();
    const std::string id = fmt::format("Style{}", fStyleIds.size());
    if (!fStyleIds.emplace(name, id).second) in.Fail("the style is defined already");
    fStyles +=
        fmt::format(R"(<w:style w:type="paragraph" w:default="{:d}" w:styleId="{}"><w:name w:val="{}"/>{}</w:style>)",
                    isDefault, id, name, ReadStyleProperties(in));
}

void TemplateCompiler::ReadHeader(SourceReader& in, const std::string& kind) {
    std::string blocks;
    in.ReadEntries('{', '}', [&] { blocks += ReadBlock(in); });
    fHeaderReferences += fmt::format(R"(<w:{}Reference w:type="default" r:id="{}"/>)", kind,
                                     AddEntry(kind, kind == "header" ? "hdr" : "ftr", blocks));
}

std::string TemplateCompiler::ReadBlock(SourceReader& in) {
    return in.Accept("table") ? ReadTable(in) : ReadParagraph(in);
}

std::string TemplateCompiler::ReadParagraph(SourceReader& in) {
    std::string paragraph = "<w:p>" + ReadStyleUse(in);
    do {
        if (in.Accept("field")) {
            paragraph += FieldRuns(in.ReadString());
        } else if (in.Accept("bookmark")) {
            paragraph += fmt::format(R"(<w:bookmarkStart w:id="{0}" w:name="{1}"/><w:bookmarkEnd w:id="{0}"/>)",
                                     ++fBookmarks, in.ReadWord());
        } else {
            paragraph += TextRun(in.ReadString());
        }
    } while (in.Accept('+'));
    return paragraph + "</w:p>";
}

std::string TemplateCompiler::ReadTable(SourceReader& in) {
    std::vector<std::size_t> widths;
    std::string table = R"(<w:tbl><w:tblPr><w:tblLayout w:type="fixed"/><w:tblCellMar><w:left w:w="0" w:type="dxa"/>)"
                        R"(<w:right w:w="0" w:type="dxa"/></w:tblCellMar></w:tblPr><w:tblGrid>)";
    in.ReadEntries('(', ')',
                   [&] { table += fmt::format(R"(<w:gridCol w:w="{}"/>)", widths.emplace_back(ReadTwips(in))); });
    table += "</w:tblGrid>";
    if (widths.empty()) in.Fail("a table needs a column");

    std::size_t column = 0;
    in.ReadEntries('{', '}', [&] {
        if (column == 0) table += "<w:tr>";
        table += fmt::format(R"(<w:tc><w:tcPr><w:tcW w:w="{}" w:type="dxa"/></w:tcPr>{}</w:tc>)", widths[column],
                             ReadParagraph(in));
        column = (column + 1) % widths.size();
        if (column == 0) table += "</w:tr>";
    });
    if (column != 0) in.Fail("the table's last row lacks cells");
    return table + "</w:tbl>";
}

/// The paragraph's properties, when a style is named.
std::string TemplateCompiler::ReadStyleUse(SourceReader& in) {
    if (in.SeesText() || in.Sees("field") || in.Sees("bookmark")) return {};
    const auto style = fStyleIds.find(in.ReadWord());
    if (style == fStyleIds.end()) in.Fail("the style is not defined");
    return fmt::format(R"(<w:pPr><w:pStyle w:val="{}"/></w:pPr>)", style->second);
}

/// Gives the id by which the main text refers to it.
std::string TemplateCompiler::AddEntry(const std::string& kind, std::string_view root, std::string_view content) {
    return AddRelatedEntry(fPackage, kMainEntry, kind, "word/" + kind + ".xml", ContentType(kind), Root(root, content))
        .Id;
}

std::string TemplateCompiler::Finish() {
    AddEntry("styles", "styles", std::string(kDefaults) + fStyles);
    AddEntry("settings", "settings", kSettings);
    if (!fBody.ends_with("</w:p>")) fBody += "<w:p/>";
    const std::string body =
        fmt::format("<w:body>{}<w:sectPr>{}{}</w:sectPr></w:body>", fBody, fHeaderReferences, kPage);
    fPackage.Write(kMainEntry, ContentType("template.main"), Root("document", body));
    AddRelationship(fPackage, kPackageRoot,
                    {.Type = fmt::format("{}/officeDocument", kRelationshipsNamespace), .Target = kMainEntry});
    return fPackage.ToBytes();
}

}  // namespace

std::string CompileWordTemplate(std::span<const YearSource> sources) {
    mkyear::NameTable names;
    TemplateCompiler compiler;
    for (const YearSource& source : sources) {
        SourceReader in(source, names);
        while (in.NextStatement()) {
            compiler.ReadStatement(in);
            in.ExpectStatementEnd();
        }
    }
    return compiler.Finish();
}

}  // namespace tavolin
