#include "office/word/docx/markup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "office/ooxml/xml.h"

namespace tavolin {

namespace {

using Names = std::span<const std::string_view>;

constexpr double kTwipsPerPoint = 20;
constexpr double kMaxTwips = 31680;

// The schema's sequences, each as far as the last child that we add.
// clang-format off
constexpr std::string_view kParagraphChildren[] = {"pPr"};
constexpr std::string_view kParagraphProperties[] = {
    "pStyle", "keepNext", "keepLines", "pageBreakBefore", "framePr", "widowControl", "numPr", "suppressLineNumbers",
    "pBdr", "shd", "tabs", "suppressAutoHyphens", "kinsoku", "wordWrap", "overflowPunct", "topLinePunct", "autoSpaceDE",
    "autoSpaceDN", "bidi", "adjustRightInd", "snapToGrid", "spacing", "ind", "contextualSpacing", "mirrorIndents",
    "suppressOverlap", "jc", "textDirection", "textAlignment", "textboxTightWrap", "outlineLvl", "divId", "cnfStyle",
    "rPr", "sectPr"};
constexpr std::string_view kRunChildren[] = {"rPr"};
constexpr std::string_view kRunProperties[] = {
    "rStyle", "rFonts", "b", "bCs", "i", "iCs", "caps", "smallCaps", "strike", "dstrike", "outline", "shadow", "emboss",
    "imprint", "noProof", "snapToGrid", "vanish", "webHidden", "color", "spacing", "w", "kern", "position", "sz", "szCs",
    "highlight", "u"};
constexpr std::string_view kTableChildren[] = {"bookmarkStart", "bookmarkEnd", "tblPr"};
constexpr std::string_view kTableProperties[] = {
    "tblStyle", "tblpPr", "tblOverlap", "bidiVisual", "tblStyleRowBandSize", "tblStyleColBandSize", "tblW", "jc",
    "tblCellSpacing", "tblInd", "tblBorders", "shd", "tblLayout", "tblCellMar"};
constexpr std::string_view kRowChildren[] = {"tblPrEx", "trPr"};
constexpr std::string_view kRowProperties[] = {
    "cnfStyle", "divId", "gridBefore", "gridAfter", "wBefore", "wAfter", "cantSplit", "trHeight", "tblHeader"};
constexpr std::string_view kCellChildren[] = {"tcPr"};
constexpr std::string_view kCellProperties[] = {"cnfStyle", "tcW", "gridSpan", "hMerge", "vMerge"};
constexpr std::string_view kStyleChildren[] = {
    "name", "aliases", "basedOn", "next", "link", "autoRedefine", "hidden", "uiPriority", "semiHidden", "unhideWhenUsed",
    "qFormat", "locked", "personal", "personalCompose", "personalReply", "rsid", "pPr"};
constexpr std::string_view kSectionProperties[] = {
    "headerReference", "footerReference", "footnotePr", "endnotePr", "type", "pgSz", "pgMar", "paperSrc", "pgBorders",
    "lnNumType", "pgNumType", "cols", "formProt", "vAlign", "noEndnote", "titlePg"};

constexpr std::string_view kContainers[] = {"w:p", "w:tbl", "w:tr", "w:tc"};
constexpr std::string_view kMarkers[] = {
    "w:bookmarkStart", "w:bookmarkEnd", "w:proofErr", "w:permStart", "w:permEnd", "w:commentRangeStart",
    "w:commentRangeEnd"};
constexpr std::string_view kNotCopied[] = {
    "w:ins", "w:del", "w:moveFrom", "w:moveTo", "w:cellIns", "w:cellDel", "w:cellMerge", "w:sectPr"};
// clang-format on

struct PropertySchema {
    std::string_view Owner;
    Names Children;  ///< Ends in the properties element.
    Names Properties;
};

constexpr PropertySchema kSchemas[] = {
    {"w:p", kParagraphChildren, kParagraphProperties}, {"w:r", kRunChildren, kRunProperties},
    {"w:tc", kCellChildren, kCellProperties},          {"w:tr", kRowChildren, kRowProperties},
    {"w:tbl", kTableChildren, kTableProperties},       {"w:style", kStyleChildren, kParagraphProperties},
};

const PropertySchema& SchemaOf(pugi::xml_node owner) {
    const auto* schema = std::ranges::find(kSchemas, std::string_view(owner.name()), &PropertySchema::Owner);
    if (schema == std::end(kSchemas)) throw std::logic_error("The element has no properties");
    return *schema;
}

bool IsOneOf(pugi::xml_node node, Names names) {
    return std::ranges::find(names, std::string_view(node.name())) != names.end();
}

}  // namespace

bool Is(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

pugi::xml_node Enclosing(pugi::xml_node node, std::string_view name) {
    do node = node.parent();
    while (node && !Is(node, name));
    return node;
}

std::vector<pugi::xml_node> Members(pugi::xml_node parent, std::string_view name) {
    std::vector<pugi::xml_node> members;
    Descend(parent, [&](pugi::xml_node element) {
        if (Is(element, name)) members.push_back(element);
        return !IsOneOf(element, kContainers);
    });
    return members;
}

std::vector<pugi::xml_node> Descendants(pugi::xml_node root, std::string_view name) {
    std::vector<pugi::xml_node> found;
    ForEachElement(root, [&](pugi::xml_node element) {
        if (Is(element, name)) found.push_back(element);
    });
    return found;
}

void Remove(pugi::xml_node node) {
    node.parent().remove_child(node);
}

void Dissolve(pugi::xml_node element) {
    while (element.first_child()) element.parent().insert_move_before(element.first_child(), element);
    Remove(element);
}

std::string_view Value(pugi::xml_node element) {
    return element.attribute("w:val").value();
}

void SetValue(pugi::xml_node element, std::string_view value) {
    EnsureAttribute(element, "w:val").set_value(value.data(), value.size());
}

void SetValue(pugi::xml_node element, int value) {
    EnsureAttribute(element, "w:val") = value;
}

bool IsOn(pugi::xml_node element) {
    const std::string_view value = Value(element);
    return element && value != "0" && value != "false" && value != "off";
}

int ToTwips(double points) {
    return std::isnan(points)
               ? 0
               : static_cast<int>(std::round(std::clamp(points * kTwipsPerPoint, -kMaxTwips, kMaxTwips)));
}

double ToPoints(int twips) {
    return twips / kTwipsPerPoint;
}

pugi::xml_node Properties(pugi::xml_node owner) {
    const Names children = SchemaOf(owner).Children;
    return EnsureChild(owner, children.back(), children);
}

pugi::xml_node Property(pugi::xml_node owner, std::string_view name) {
    if (Is(owner, "w:sectPr")) return EnsureChild(owner, name, kSectionProperties);
    return EnsureChild(Properties(owner), name, SchemaOf(owner).Properties);
}

void SetProperty(pugi::xml_node owner, pugi::xml_node property) {
    const pugi::xml_node place = Property(owner, LocalName(property));
    place.parent().insert_move_before(property, place);
    Remove(place);
}

pugi::xml_node CopyProperties(pugi::xml_node properties, pugi::xml_node owner) {
    const pugi::xml_node copy = owner.append_copy(properties);
    std::vector<pugi::xml_node> unwanted;
    Descend(copy, [&](pugi::xml_node element) {
        const std::string_view name = element.name();
        const bool wanted = std::ranges::count(kNotCopied, name) == 0 && !name.ends_with("Change");
        if (!wanted) unwanted.push_back(element);
        return wanted;
    });
    std::ranges::for_each(unwanted, Remove);
    return copy;
}

bool IsMarker(pugi::xml_node node) {
    return IsOneOf(node, kMarkers);
}

bool HasContent(pugi::xml_node paragraph) {
    return paragraph.find_child([](pugi::xml_node child) {
        if (Is(child, "w:r")) return child.last_child() && !Is(child.last_child(), "w:rPr");
        return child.type() == pugi::node_element && !Is(child, "w:pPr") && !IsMarker(child);
    });
}

pugi::xml_node PreviousBlock(pugi::xml_node node) {
    do node = node.previous_sibling();
    while (IsMarker(node));
    return node;
}

pugi::xml_node SectionBreak(pugi::xml_node paragraph) {
    return paragraph.child("w:pPr").child("w:sectPr");
}

std::vector<pugi::xml_node> SectionNodes(pugi::xml_node body) {
    std::vector<pugi::xml_node> sections;
    for (const pugi::xml_node paragraph : Members(body, "w:p")) {
        if (const pugi::xml_node section = SectionBreak(paragraph)) sections.push_back(section);
    }
    sections.push_back(body.child("w:sectPr"));
    return sections;
}

pugi::xml_node SectionAt(pugi::xml_node body, pugi::xml_node block) {
    pugi::xml_node section;
    const auto visit = [&](pugi::xml_node element) {
        if (Is(element, "w:sectPr")) section = element;
        return !section;
    };
    // The block and what it holds, then what follows it on its own level and on each level around it.
    for (pugi::xml_node level = block; level && level != body && !section; level = level.parent()) {
        for (pugi::xml_node next = level == block ? level : level.next_sibling(); next && !section;
             next = next.next_sibling()) {
            if (next.type() == pugi::node_element && visit(next)) Descend(next, visit);
        }
    }
    return section;
}

}  // namespace tavolin
