#include "office/word/docx/runs.h"

#include <algorithm>

#include "core/text.h"
#include "office/ooxml/xml.h"
#include "office/word/docx/markup.h"

namespace tavolin {

namespace {

/// "w:pPr", "w:sdtPr", "w:smartTagPr" and their like.
bool IsPropertiesElement(pugi::xml_node node) {
    return std::string_view(node.name()).ends_with("Pr");
}

}  // namespace

std::vector<pugi::xml_node> TextNodes(pugi::xml_node paragraph) {
    std::vector<pugi::xml_node> nodes;
    Descend(paragraph, [&](pugi::xml_node element) {
        const std::string_view name = element.name();
        if (name == "w:r") {
            std::ranges::copy_if(element, std::back_inserter(nodes),
                                 [](pugi::xml_node child) { return !NodeText(child).empty(); });
            return false;
        }
        if (name == "w:del" || name == "w:moveFrom") {
            nodes.push_back(element);
            return false;
        }
        return !IsPropertiesElement(element) && !name.ends_with(":Fallback");
    });
    return nodes;
}

std::string_view NodeText(pugi::xml_node node) {
    const std::string_view name = node.name();
    if (name == "w:t") return node.text().get();
    if (name == "w:tab") return "\t";
    if (name == "w:br" || name == "w:cr") return "\v";
    return name == "w:noBreakHyphen" ? "-" : "";
}

void SetNodeText(pugi::xml_node node, std::string_view text) {
    if (text.starts_with(' ') || text.ends_with(' ') || text.find("  ") != std::string_view::npos)
        EnsureAttribute(node, "xml:space") = "preserve";
    node.text().set(std::string(text).c_str());
}

std::vector<std::string_view> SplitParagraphs(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end = 0; (end = text.find_first_of("\r\n")) != std::string_view::npos;) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
    }
    lines.push_back(text);
    return lines;
}

void WriteText(pugi::xml_node run, pugi::xml_node before, std::string_view text, TextKind kind) {
    const auto add = [&](const char* name) {
        return before ? run.insert_child_before(name, before) : run.append_child(name);
    };
    while (!text.empty()) {
        const auto length = static_cast<std::size_t>(std::ranges::find_if(text, IsControl) - text.begin());
        if (length > 0)
            SetNodeText(add(kind == TextKind::Visible ? "w:t" : "w:instrText"), text.substr(0, length));
        else if (text.front() == '\t')
            add("w:tab");
        else if (text.front() == '\v' || text.front() == '\n')
            add("w:br");
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
}

void RemoveFromRun(pugi::xml_node child) {
    pugi::xml_node run = child.parent();
    run.remove_child(child);
    if (Is(run, "w:r") && (!run.last_child() || Is(run.last_child(), "w:rPr"))) Remove(run);
}

void SplitRunBefore(pugi::xml_node child) {
    const pugi::xml_node run = child.parent();
    const pugi::xml_node properties = run.child("w:rPr");
    const auto first = [&] { return properties ? properties.next_sibling() : run.first_child(); };
    if (first() == child) return;
    pugi::xml_node head = run.parent().insert_child_before("w:r", run);
    CopyProperties(properties, head);
    while (first() && first() != child) head.append_move(first());
}

pugi::xml_node SplitParagraphBefore(pugi::xml_node node) {
    if (Is(node.parent(), "w:r")) {
        SplitRunBefore(node);
        node = node.parent();
    }
    const pugi::xml_node paragraph = Enclosing(node, "w:p");
    pugi::xml_node head = paragraph.parent().insert_child_before("w:p", paragraph);

    // Links and content controls stay with the tail, since copies of them would share their ids.
    for (; node != paragraph; node = node.parent()) {
        while (node.previous_sibling() && !IsPropertiesElement(node.previous_sibling()))
            head.prepend_move(node.previous_sibling());
    }
    head.prepend_move(CopyProperties(paragraph.child("w:pPr"), head));
    paragraph.child("w:pPr").remove_child("w:pageBreakBefore");
    return head;
}

}  // namespace tavolin
