#include "office/word/docx/insertion.h"

#include <algorithm>

#include "office/ooxml/xml.h"
#include "office/word/docx/bookmarks.h"
#include "office/word/docx/content_import.h"
#include "office/word/docx/markup.h"
#include "office/word/docx/runs.h"

namespace tavolin {

namespace {

std::vector<pugi::xml_node> HeaderReferences(pugi::xml_node section) {
    std::vector<pugi::xml_node> references;
    std::ranges::copy_if(section, std::back_inserter(references), [](pugi::xml_node child) {
        return Is(child, "w:headerReference") || Is(child, "w:footerReference");
    });
    return references;
}

/// Word gives a section six empty headers and footers as soon as the author has looked at one.
bool ShowsSomething(const WordDocument& document, pugi::xml_node reference) {
    const auto header = FindRelationship(document.Contents(), document.Entry(), RelationshipId(reference));
    if (!header || !document.Contents().Has(header->Target)) return false;
    return std::ranges::any_of(Descendants(document.Contents().Xml(header->Target), "w:p"), HasContent);
}

void TakeMissingHeaders(const WordDocument& document, pugi::xml_node taker, pugi::xml_node donor) {
    for (const pugi::xml_node reference : HeaderReferences(donor)) {
        const char* type = reference.attribute("w:type").value();
        const pugi::xml_node own = taker.find_child_by_attribute(reference.name(), "w:type", type);
        if (ShowsSomething(document, own) || (own && !ShowsSomething(document, reference))) continue;
        taker.remove_child(own);
        taker.prepend_copy(reference);
    }
}

void MoveProperty(const char* name, pugi::xml_node from, pugi::xml_node to) {
    to.remove_child(name);
    if (const pugi::xml_node property = from.child(name)) SetProperty(to, property);
}

/// Fits the sections that came in, the last of which has no break of its own, to the section that they came into.
void JoinSections(WordDocument& target, pugi::xml_node host, const std::vector<pugi::xml_node>& incoming) {
    const pugi::xml_node last = incoming.back();
    if (DocxSection(last).IsLandscape()) DocxSection(host).SetLandscape();
    if (incoming.size() > 1) {
        // The host's first pages now belong to the first incoming section.
        const pugi::xml_node first = incoming.front();
        TakeMissingHeaders(target, first, host);
        if (IsOn(host.child("w:titlePg"))) MoveProperty("w:titlePg", host, first);
        MoveProperty("w:pgNumType", host, first);
        MoveProperty("w:type", host, first);
        MoveProperty("w:type", last, host);
    }
    // A later section without headers of its own does not lack any: it shows those of the one before.
    const pugi::xml_node opening = target.Sections().front().Node();
    if (opening == host || opening == incoming.front()) TakeMissingHeaders(target, host, last);
}

/// Replaces the copied body by its blocks. The paragraph `place` after it goes when nothing needs it.
void Unwrap(pugi::xml_node copy, pugi::xml_node place) {
    pugi::xml_node parent = copy.parent();
    copy.remove_child("w:sectPr");
    const pugi::xml_node firstBlock = copy.find_child([](pugi::xml_node child) { return !IsMarker(child); });
    if (Is(firstBlock, "w:tbl") && Is(PreviousBlock(copy), "w:tbl")) parent.insert_child_before("w:p", copy);
    Dissolve(copy);

    pugi::xml_node previous = PreviousBlock(place);
    if (HasContent(place) || SectionBreak(place) || !Is(previous, "w:p") || SectionBreak(previous)) return;
    while (const pugi::xml_node marker = place.find_child(IsMarker)) previous.append_move(marker);
    Remove(place);
}

pugi::xml_node CopyBodyBefore(WordDocument& target, pugi::xml_node place, const WordDocument& source) {
    const pugi::xml_node copy = ContentImport(target, source).CopyBody(place);
    for (pugi::xml_node section : SectionNodes(copy)) {
        for (const pugi::xml_node reference : HeaderReferences(section)) {
            if (!ShowsSomething(target, reference)) section.remove_child(reference);
        }
    }
    return copy;
}

void InsertBefore(WordDocument& target, pugi::xml_node place, const WordDocument& source) {
    const pugi::xml_node host = SectionAt(target.Body(), place);
    const pugi::xml_node copy = CopyBodyBefore(target, place, source);
    const std::vector<pugi::xml_node> sections = SectionNodes(copy);
    // A cell or a text box can hold no section break.
    if (Enclosing(place, "w:tc") || Enclosing(place, "w:txbxContent"))
        std::ranges::for_each(sections, Remove);
    else
        JoinSections(target, host, sections);
    Unwrap(copy, place);
}

void AppendAsOwnSections(WordDocument& target, const WordDocument& source) {
    pugi::xml_node body = target.Body();
    const pugi::xml_node closing = target.EmptyLastParagraph();
    const pugi::xml_node place = body.insert_child_before("w:p", body.last_child());
    const pugi::xml_node copy = CopyBodyBefore(target, place, source);

    SetProperty(closing, body.last_child());
    pugi::xml_node first = SectionNodes(copy).front();
    first.remove_child("w:type");
    first.remove_child("w:pgNumType");
    body.append_move(copy.child("w:sectPr"));
    Unwrap(copy, place);
}

}  // namespace

void AppendDocument(WordDocument& target, const WordDocument& source) {
    InsertBefore(target, target.EmptyLastParagraph(), source);
}

void AppendDocumentOnNewPage(WordDocument& target, const WordDocument& source) {
    const std::vector<pugi::xml_node> sections = SectionNodes(source.Body());
    if (sections.size() > 1 || DocxSection(sections.back()).IsLandscape() != target.Sections().back().IsLandscape()) {
        AppendAsOwnSections(target, source);
    } else {
        target.AppendPageBreak();
        AppendDocument(target, source);
    }
}

bool InsertDocumentAfterBookmark(WordDocument& target, std::string_view bookmark, const WordDocument& source) {
    const pugi::xml_node end = FindBookmarkEnd(target, bookmark);
    if (!end) return false;
    const pugi::xml_node place = Enclosing(end, "w:p");
    pugi::xml_node head = SplitParagraphBefore(end);
    head.append_move(end);
    if (!HasContent(head)) {
        while (const pugi::xml_node marker = head.find_child(IsMarker)) head.parent().insert_move_before(marker, head);
        Remove(head);
    }
    InsertBefore(target, place, source);
    return true;
}

}  // namespace tavolin
