#include "support/docx_builder.h"

#include <algorithm>

#include <fmt/format.h>

#include "office/ooxml/relationships.h"
#include "support/test_files.h"

namespace tavolin {

namespace {

using namespace std::string_view_literals;

constexpr const char* kMain = "word/document.xml";
/// One black pixel.
constexpr auto kGif = "GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;

std::string RootXml(const std::string& name, const std::string& content) {
    return fmt::format(R"(<w:{0} xmlns:w="{1}/wordprocessingml/2006/main" xmlns:r="{2}")"
                       R"( xmlns:wp="{1}/drawingml/2006/wordprocessingDrawing">{3}</w:{0}>)",
                       name, "http://schemas.openxmlformats.org", kRelationshipsNamespace, content);
}

std::string TypeOf(const std::string& kind) {
    return fmt::format("application/vnd.openxmlformats-officedocument.wordprocessingml.{}+xml", kind);
}

Relationship To(const std::string& entry, const std::string& kind, const std::string& id = {}) {
    return {id, fmt::format("{}/{}", kRelationshipsNamespace, kind), entry};
}

}  // namespace

std::string RunsXml(const std::vector<std::string>& texts) {
    std::string xml;
    for (const std::string& text : texts) {
        if (!xml.empty()) xml += R"(<w:proofErr w:type="spellStart"/>)";
        xml += R"(<w:r><w:t xml:space="preserve">)" + text + "</w:t></w:r>";
    }
    return xml;
}

std::string ParagraphXml(const std::string& content) {
    return "<w:p>" + content + "</w:p>";
}

std::string TextParagraphXml(const std::string& text) {
    return ParagraphXml(RunsXml({text}));
}

std::string TableXml(const std::vector<std::vector<std::string>>& rows) {
    std::string xml =
        R"(<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/><w:tblLook w:val="04A0"/></w:tblPr><w:tblGrid>)";
    for (std::size_t count = std::ranges::max(rows, {}, &std::vector<std::string>::size).size(); count > 0; --count)
        xml += R"(<w:gridCol w:w="2000"/>)";
    xml += "</w:tblGrid>";
    for (const auto& row : rows) {
        xml += "<w:tr>";
        for (const std::string& cell : row) {
            xml +=
                cell.starts_with("<w:tcPr") ? "<w:tc>" : R"(<w:tc><w:tcPr><w:tcW w:w="2000" w:type="dxa"/></w:tcPr>)";
            xml += (cell.starts_with('<') ? cell : TextParagraphXml(cell)) + "</w:tc>";
        }
        xml += "</w:tr>";
    }
    return xml + "</w:tbl>";
}

std::string FieldXml(const std::string& code, const std::string& result) {
    const auto mark = [](const char* type) {
        return fmt::format(R"(<w:r><w:fldChar w:fldCharType="{}"/></w:r>)", type);
    };
    return mark("begin") + R"(<w:r><w:instrText xml:space="preserve"> )" + code + " </w:instrText></w:r>" +
           mark("separate") + RunsXml({result}) + mark("end");
}

std::string BookmarkXml(int id, const std::string& name, const std::string& content) {
    return fmt::format(R"(<w:bookmarkStart w:id="{0}" w:name="{1}"/>{2}<w:bookmarkEnd w:id="{0}"/>)", id, name,
                       content);
}

std::string StyleXml(const std::string& id, const std::string& name, const std::string& content) {
    return fmt::format(R"(<w:style w:type="paragraph" w:styleId="{}"><w:name w:val="{}"/>{}</w:style>)", id, name,
                       content);
}

std::string PictureXml(const std::string& id) {
    return fmt::format(
        R"(<w:r><w:drawing><wp:inline><wp:extent cx="360000" cy="360000"/><wp:docPr id="1" name="Logo"/>)"
        R"(<a:graphic xmlns:a="{0}/main"><a:graphicData uri="{0}/picture"><pic:pic xmlns:pic="{0}/picture">)"
        R"(<pic:nvPicPr><pic:cNvPr id="0" name="Logo"/><pic:cNvPicPr/></pic:nvPicPr>)"
        R"(<pic:blipFill><a:blip r:embed="{1}"/></pic:blipFill><pic:spPr/></pic:pic>)"
        R"(</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>)",
        "http://schemas.openxmlformats.org/drawingml/2006", id);
}

DocxBuilder& DocxBuilder::With(const std::string& kind, const std::string& content, const std::string& id) {
    fLastEntry = fPackage.UnusedName("word/" + kind + ".xml");
    fPackage.Write(fLastEntry, TypeOf(kind),
                   RootXml(kind == "header"   ? "hdr"
                           : kind == "footer" ? "ftr"
                                              : kind,
                           content));
    AddRelationship(fPackage, kMain, To(fLastEntry, kind, id));
    return *this;
}

DocxBuilder& DocxBuilder::WithHeader(const std::string& content, const std::string& type, const std::string& kind) {
    fReferences += fmt::format(R"(<w:{0}Reference w:type="{1}" r:id="{0}{1}"/>)", kind, type);
    fTitlePage = fTitlePage || type == "first";
    return With(kind, content, kind + type);
}

DocxBuilder& DocxBuilder::WithPicture(const std::string& id) {
    const std::string image = fPackage.UnusedName("word/media/image1.gif");
    fPackage.Write(image, "image/gif", std::string(kGif));
    AddRelationship(fPackage, fLastEntry, To(image, "image", id));
    return *this;
}

DocxBuilder& DocxBuilder::Landscape() {
    fPageSize = R"(<w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/>)";
    return *this;
}

std::string DocxBuilder::Bytes() {
    if (!fPackage.Has(kMain)) AddRelationship(fPackage, kPackageRoot, To(kMain, "officeDocument"));
    const std::string section =
        fReferences + fPageSize +
        R"(<w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="708" w:footer="708" w:gutter="0"/>)" +
        (fTitlePage ? "<w:titlePg/>" : "");
    fPackage.Write(kMain, TypeOf("template.main"),
                   RootXml("document", "<w:body>" + fBody + "<w:sectPr>" + section + "</w:sectPr></w:body>"));
    return fPackage.ToBytes();
}

std::filesystem::path DocxBuilder::Write(const std::filesystem::path& file) {
    return WriteTestFile(file, Bytes());
}

}  // namespace tavolin
