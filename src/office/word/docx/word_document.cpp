#include "office/word/docx/word_document.h"

#include "core/files/file_replacement.h"
#include "office/ooxml/relationships.h"
#include "office/ooxml/xml.h"
#include "office/word/docx/markup.h"
#include "office/word/docx/namespaces.h"
#include "office/word/docx/tidy.h"

namespace tavolin {

namespace {

std::string WordContentType(std::string_view kind) {
    return std::string("application/vnd.openxmlformats-officedocument.wordprocessingml.").append(kind).append("+xml");
}

}  // namespace

WordDocument::WordDocument(Package package) : fPackage(std::move(package)), fEntry(MainEntry(fPackage)) {
    if (!IsWordPackage(fPackage)) throw PackageError("Filen er ikke et Word-dokument");
    fPackage.SetContentType(fEntry, WordContentType("document.main"));
    if (const auto macros = RelatedEntry(fPackage, fEntry, "vbaProject"))
        RemoveRelatedEntries(fPackage, *macros, "wordVbaData");
    for (const char* kind : {"vbaProject", "keyMapCustomizations"}) RemoveRelatedEntries(fPackage, fEntry, kind);

    for (const std::string& story : Stories()) UseWordPrefix(fPackage.Xml(story));
    for (const char* kind : {"styles", "numbering"}) {
        if (const auto entry = RelatedEntry(fPackage, fEntry, kind)) UseWordPrefix(fPackage.Xml(*entry));
    }

    fBody = fPackage.Edit(fEntry).child("w:body");
    fBody.append_move(fBody.child("w:sectPr"));
    if (!fBody.child("w:sectPr")) fBody.append_child("w:sectPr");
    IndexStyles();
}

std::vector<DocxTable> WordDocument::Tables() {
    const std::vector<pugi::xml_node> nodes = Members(fBody, "w:tbl");
    return {nodes.begin(), nodes.end()};
}

std::vector<TextStretch> WordDocument::TextStretches() {
    std::vector<TextStretch> stretches;
    std::vector<pugi::xml_node> paragraphs;
    const auto endStretch = [&] {
        if (!paragraphs.empty()) stretches.emplace_back(paragraphs);
        paragraphs.clear();
    };
    Descend(fBody, [&](pugi::xml_node element) {
        if (Is(element, "w:p"))
            paragraphs.push_back(element);
        else if (Is(element, "w:tbl"))
            endStretch();
        else
            return true;
        return false;
    });
    endStretch();
    return stretches;
}

std::vector<DocxSection> WordDocument::Sections() {
    const std::vector<pugi::xml_node> nodes = SectionNodes(fBody);
    return {nodes.begin(), nodes.end()};
}

void WordDocument::SwitchOffPageBreakBefore(std::string_view styleName) {
    if (const pugi::xml_node style = fStyles.Named(styleName)) {
        fPackage.Edit(EnsureEntry("styles"));
        SetValue(Property(style, "pageBreakBefore"), 0);
    }
}

void WordDocument::AppendPageBreak() {
    EmptyLastParagraph().append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
}

DocxTable WordDocument::AppendTable(std::size_t rowCount, std::span<const double> columnWidths) {
    const pugi::xml_node last = EmptyLastParagraph();
    if (Is(PreviousBlock(last), "w:tbl")) fBody.insert_child_before("w:p", last);
    return BuildPlainTable(fBody.insert_child_before("w:tbl", last), rowCount, columnWidths);
}

std::string WordDocument::ToBytes() {
    Tidy(fBody);
    return fPackage.ToBytes();
}

void WordDocument::Save(const std::filesystem::path& file) {
    if (const std::error_code failure = ReplaceFile(file, ToBytes()))
        throw std::filesystem::filesystem_error("", file, failure);
}

std::vector<std::string> WordDocument::Stories() const {
    std::vector<std::string> stories{fEntry};
    for (const Relationship& related : Relationships(fPackage, fEntry)) {
        const std::string_view kind = related.Kind();
        const bool holdsText = kind == "header" || kind == "footer" || kind == "footnotes" || kind == "endnotes";
        if (holdsText && fPackage.Has(related.Target)) stories.push_back(related.Target);
    }
    return stories;
}

std::string WordDocument::EnsureEntry(const std::string& kind) {
    if (const auto entry = RelatedEntry(fPackage, fEntry, kind)) return *entry;
    RemoveRelatedEntries(fPackage, fEntry, kind);
    const std::string name = std::string(EntryFolder(fEntry)) + kind + ".xml";
    std::string xml = "<w:" + kind + " xmlns:w=\"" + kWordNamespace + "\"/>";
    return AddRelatedEntry(fPackage, fEntry, kind, name, WordContentType(kind), std::move(xml)).Target;
}

pugi::xml_node WordDocument::EmptyLastParagraph() {
    const pugi::xml_node last = PreviousBlock(fBody.last_child());
    if (Is(last, "w:p") && !HasContent(last) && !SectionBreak(last)) return last;
    return fBody.insert_child_before("w:p", fBody.last_child());
}

int WordDocument::NewId() {
    if (fLastId == 0) {
        for (const std::string& story : Stories()) {
            ForEachElement(fPackage.Xml(story), [this](pugi::xml_node element) {
                if (const pugi::xml_attribute id =
                        element.attribute(std::string_view(element.name()).ends_with(":docPr") ? "id" : "w:id"))
                    fUsedIds.insert(id.as_int());
            });
        }
    }
    do ++fLastId;
    while (fUsedIds.contains(fLastId));
    return fLastId;
}

void WordDocument::IndexStyles() {
    const auto entry = RelatedEntry(fPackage, fEntry, "styles");
    fStyles = StyleSheet(entry ? fPackage.Xml(*entry) : pugi::xml_node());
}

bool IsWordPackage(const Package& package) {
    const pugi::xml_node root = package.Xml(MainEntry(package));
    return NamespaceOf(root) == kWordNamespace && Child(root, "body");
}

}  // namespace tavolin
