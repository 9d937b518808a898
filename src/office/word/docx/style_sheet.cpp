#include "office/word/docx/style_sheet.h"

#include "core/text.h"
#include "office/word/docx/markup.h"

namespace tavolin {

namespace {

bool IsParagraphStyle(pugi::xml_node style) {
    return style && std::string_view(style.attribute("w:type").as_string("paragraph")) == "paragraph";
}

pugi::xml_node Lookup(const std::unordered_map<std::string, pugi::xml_node>& styles, const std::string& key) {
    const auto found = styles.find(key);
    return found == styles.end() ? pugi::xml_node() : found->second;
}

}  // namespace

StyleSheet::StyleSheet(pugi::xml_node styles) {
    for (const pugi::xml_node style : styles.children("w:style")) {
        fById[style.attribute("w:styleId").value()] = style;
        if (IsParagraphStyle(style) && style.attribute("w:default").as_bool()) fById[""] = style;
        fByName[UpperText(Value(style.child("w:name")))] = style;
        for (const std::string_view alias : Split(Value(style.child("w:aliases")), ','))
            fByName.emplace(UpperText(alias), style);
    }
    fByName.erase("");
}

std::optional<std::string> StyleSheet::FindParagraphStyle(std::string_view name) const {
    const pugi::xml_node style = Named(name);
    return IsParagraphStyle(style) ? std::optional<std::string>(style.attribute("w:styleId").value()) : std::nullopt;
}

pugi::xml_node StyleSheet::Named(std::string_view name) const {
    return Lookup(fByName, UpperText(name));
}

pugi::xml_node StyleSheet::WithId(std::string_view id) const {
    return Lookup(fById, std::string(id));
}

std::set<int> StyleSheet::TabPositions(std::string_view id) const {
    std::set<int> positions;
    pugi::xml_node style = WithId(id);
    // The count ends a circle of styles based on each other.
    for (std::size_t steps = fById.size(); style && steps > 0; --steps) {
        for (const pugi::xml_node tab : style.child("w:pPr").child("w:tabs"))
            positions.insert(tab.attribute("w:pos").as_int());
        const std::string_view base = Value(style.child("w:basedOn"));
        style = base.empty() ? pugi::xml_node() : WithId(base);
    }
    return positions;
}

}  // namespace tavolin
