#include "office/word/docx/paragraph.h"

#include <algorithm>
#include <map>

#include "core/encoding.h"
#include "office/word/docx/markup.h"
#include "office/word/docx/runs.h"
#include "office/word/docx/style_sheet.h"

namespace tavolin {

std::string DocxParagraph::Text() const {
    std::string text;
    for (const pugi::xml_node node : TextNodes(fNode)) text += NodeText(node);
    return FromUtf8(text);
}

void DocxParagraph::AppendText(std::string_view text, Emphasis emphasis) {
    if (text.empty()) return;
    const pugi::xml_node run = fNode.append_child("w:r");
    CopyProperties(fNode.child("w:pPr").child("w:rPr"), run);
    if (emphasis.Bold) Property(run, "b").remove_attributes();
    if (emphasis.Italic) Property(run, "i").remove_attributes();
    if (emphasis.Line != Underline::None)
        SetValue(Property(run, "u"), emphasis.Line == Underline::Double ? "double" : "single");
    WriteText(run, {}, ToUtf8(text));
}

void DocxParagraph::SetStyle(std::string_view id) {
    SetValue(Property(fNode, "pStyle"), id);
}

void DocxParagraph::SetAlignment(ParagraphAlignment alignment) {
    constexpr std::string_view kNames[] = {"left", "center", "right"};
    SetValue(Property(fNode, "jc"), kNames[static_cast<std::size_t>(alignment)]);
}

void DocxParagraph::AllowBreaksBetweenThousands() {
    constexpr std::string_view kZeroWidthSpace = "\u200B";
    const auto isDigit = [](char each) { return each >= '0' && each <= '9'; };
    for (const pugi::xml_node text : Descendants(fNode, "w:t")) {
        const std::string_view old = text.text().get();
        std::string broken;
        for (std::size_t index = 0; index < old.size();) {
            if (!isDigit(old[index])) {
                broken += old[index];
                if (old[index] == '.' && index > 0 && isDigit(old[index - 1]) && index + 1 < old.size() &&
                    isDigit(old[index + 1]))
                    broken += kZeroWidthSpace;
                ++index;
                continue;
            }
            const std::size_t end = std::min(old.size(), old.find_first_not_of("0123456789", index));
            // Digits next to a point are a group already, or a part of a date; after a comma they are decimals.
            const bool grouped = (index > 0 && (old[index - 1] == '.' || old[index - 1] == ',')) ||
                                 (end < old.size() && old[end] == '.');
            for (std::size_t digit = index; digit < end; ++digit) {
                if (!grouped && digit > index && (end - digit) % 3 == 0) broken += kZeroWidthSpace;
                broken += old[digit];
            }
            index = end;
        }
        text.text() = broken.c_str();
    }
}

void DocxParagraph::SetTabStops(std::span<const TabStop> stops, const StyleSheet& styles) {
    std::map<int, std::string_view> kinds;
    for (const int position : styles.TabPositions(Value(fNode.child("w:pPr").child("w:pStyle"))))
        kinds[position] = "clear";
    for (const TabStop& stop : stops) kinds[ToTwips(stop.Position)] = stop.RightAligned ? "right" : "left";

    fNode.child("w:pPr").remove_child("w:tabs");
    if (kinds.empty()) return;
    pugi::xml_node tabs = Property(fNode, "tabs");
    for (const auto& [position, kind] : kinds) {
        pugi::xml_node tab = tabs.append_child("w:tab");
        SetValue(tab, kind);
        tab.append_attribute("w:pos") = position;
    }
}

}  // namespace tavolin
