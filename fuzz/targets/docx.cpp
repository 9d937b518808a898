#include "fuzz_target.h"
#include "support/docx_builder.h"
#include "unpacked_package.h"
#include "word_filling.h"

namespace tavolin {
namespace {

std::string WithTables() {
    const std::string merged = R"(<w:tcPr><w:tcW w:w="900" w:type="dxa"/><w:gridSpan w:val="2"/><w:vMerge/></w:tcPr>)";
    return DocxBuilder(TableXml({{"#UTop", "#Z#VStartDato"},
                                 {"#SKroner#Yx", "#Z#VKroner"},
                                 {"#P3A#JZ;navn=Renter", "#Z#VLoen#L12"},
                                 {merged + TextParagraphXml("#VRenter")}}) +
                       ParagraphXml(RunsXml({"#VNa", "vn#X"}) + BookmarkXml(1, "Her") + FieldXml("REF Her", "x")))
        .With("styles", StyleXml("P3A", "P3A", R"(<w:basedOn w:val="Normal"/>)") + StyleXml("Normal", "Normal"))
        .Bytes();
}

std::string WithRelatedEntries() {
    const std::string numbered = R"(<w:pPr><w:numPr><w:numId w:val="1"/></w:numPr><w:sectPr/></w:pPr>)";
    return DocxBuilder(ParagraphXml(numbered + PictureXml("p") + R"(<w:r><w:footnoteReference w:id="2"/></w:r>)"))
        .WithPicture("p")
        .With("numbering",
              R"(<w:abstractNum w:abstractNumId="0"/><w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>)")
        .With("footnotes", R"(<w:footnote w:id="2">)" + TextParagraphXml("Fod") + "</w:footnote>")
        .WithHeader(ParagraphXml(FieldXml("DOCPROPERTY Navn \\* MERGEFORMAT", "x") + FieldXml("PAGE", "1")))
        .Landscape()
        .Bytes();
}

std::string WithBookmarks() {
    return DocxBuilder(ParagraphXml(RunsXml({"Til"}) + BookmarkXml(1, "Addressee", RunsXml({"x"}))) +
                       ParagraphXml(FieldXml("SET Kunde \"x\"", "x") + FieldXml("REF Kunde", "x") +
                                    BookmarkXml(2, "Text") + RunsXml({"Hilsen"})) +
                       TableXml({{"Fod"}}) + BookmarkXml(3, "MorvWorksAddress"))
        .Bytes();
}

/// The input is both the base template and the report that is put into it.
class DocxTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        return {Unpacked(WithTables()), Unpacked(WithRelatedEntries()), Unpacked(WithBookmarks()), WithTables()};
    }

    void Read(std::string_view input) override {
        const std::string file = Packed(input);
        fFilling.SetBase(file);
        fFilling.Fill(file);
        fFilling.Fill(file, WordFilling::Kind::LetterOfTwoForms);
    }

private:
    WordFilling fFilling{{"30.06.2023"}};
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeDocxTarget() {
    return std::make_unique<DocxTarget>();
}

}  // namespace tavolin
