#include "office/word/docx/cell.h"

#include "office/ooxml/xml.h"
#include "office/word/docx/markup.h"
#include "office/word/docx/runs.h"
#include "office/word/docx/table_grid.h"

namespace tavolin {

namespace {

/// What clearing a cell keeps of it.
struct Remains {
    pugi::xml_node FirstText;
    std::vector<pugi::xml_node> Bookmarks;
};

Remains FindRemains(pugi::xml_node cell) {
    Remains remains;
    ForEachElement(cell, [&](pugi::xml_node element) {
        const std::string_view name = element.name();
        const bool isText = name == "w:t" && !remains.FirstText && !element.text().empty();
        const bool isBookmark = name == "w:bookmarkStart" || name == "w:bookmarkEnd";
        if ((!isText && !isBookmark) || Enclosing(element, "w:txbxContent")) return;
        if (isBookmark)
            remains.Bookmarks.push_back(element);
        else if (Enclosing(element, "w:tc") == cell)
            remains.FirstText = element;
    });
    return remains;
}

/// Gives the paragraph's mark the run's character format, which the run loses.
void MoveFormatToMark(pugi::xml_node run, pugi::xml_node paragraph) {
    paragraph.child("w:pPr").remove_child("w:rPr");
    if (const pugi::xml_node format = run.child("w:rPr")) SetProperty(paragraph, format);
}

void RemoveChildrenBut(pugi::xml_node parent, pugi::xml_node properties, pugi::xml_node kept) {
    for (pugi::xml_node child = parent.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        if (child != properties && child != kept) parent.remove_child(child);
        child = next;
    }
}

}  // namespace

std::string DocxCell::Text() const {
    std::string text;
    Descend(fNode, [&](pugi::xml_node element) {
        if (Is(element, "w:p")) text.append(DocxParagraph(element).Text()).push_back('\r');
        return !Is(element, "w:p");
    });
    if (!text.empty()) text.pop_back();
    return text;
}

std::vector<DocxParagraph> DocxCell::Paragraphs() const {
    const std::vector<pugi::xml_node> nodes = Members(fNode, "w:p");
    return {nodes.begin(), nodes.end()};
}

double DocxCell::Width() const {
    const pugi::xml_node preferred = fNode.child("w:tcPr").child("w:tcW");
    const int twips = preferred.attribute("w:w").as_int();
    if (twips > 0 && std::string_view(preferred.attribute("w:type").as_string("dxa")) == "dxa") return ToPoints(twips);
    return ToPoints(SpanWidth(GridWidths(Enclosing(fNode, "w:tbl")), SpanOf(fNode)));
}

double DocxCell::TextWidth() const {
    constexpr int kUsualMargin = 108;
    const pugi::xml_node own = fNode.child("w:tcPr").child("w:tcMar");
    const pugi::xml_node shared = Enclosing(fNode, "w:tbl").child("w:tblPr").child("w:tblCellMar");
    const auto margin = [&](const char* side) {
        return ToPoints((own.child(side) ? own : shared).child(side).attribute("w:w").as_int(kUsualMargin));
    };
    return Width() - margin("w:left") - margin("w:right");
}

std::size_t DocxCell::ColumnCount() const {
    const CellSpan span = SpanOf(fNode);
    return span.End - span.Begin;
}

std::size_t DocxCell::Column() const {
    return SpanOf(fNode).Begin;
}

std::vector<DocxParagraph> DocxCell::Clear(std::size_t paragraphCount) {
    LeaveContentControl(fNode);
    const auto [text, bookmarks] = FindRemains(fNode);
    pugi::xml_node first = text ? Enclosing(text, "w:p") : fNode.child("w:p");
    if (!first) first = fNode.append_child("w:p");
    if (text) MoveFormatToMark(text.parent(), first);
    for (const pugi::xml_node bookmark : bookmarks) fNode.parent().append_move(bookmark);

    fNode.append_move(first);
    RemoveChildrenBut(fNode, fNode.child("w:tcPr"), first);
    RemoveChildrenBut(first, first.child("w:pPr"), {});
    for (const pugi::xml_node bookmark : bookmarks) first.append_move(bookmark);

    std::vector<DocxParagraph> paragraphs{DocxParagraph(first)};
    while (paragraphs.size() < paragraphCount) {
        const pugi::xml_node further = fNode.append_child("w:p");
        CopyProperties(first.child("w:pPr"), further).remove_child("w:pageBreakBefore");
        paragraphs.emplace_back(further);
    }
    return paragraphs;
}

void DocxCell::SetText(std::string_view text) {
    const std::vector<std::string_view> lines = SplitParagraphs(text);
    std::vector<DocxParagraph> paragraphs = Clear(lines.size());
    for (std::size_t index = 0; index < lines.size(); ++index) paragraphs[index].AppendText(lines[index]);
}

}  // namespace tavolin
