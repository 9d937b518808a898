#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include <pugixml.hpp>

namespace tavolin {

/// An index of a document's styles. Users know a style by its name, while the text refers to it by an id that
/// depends on Word's language: "heading 1" is "Overskrift1" in a Danish document.
class StyleSheet {
public:
    /// `styles` is the root of the styles entry, or a null node.
    explicit StyleSheet(pugi::xml_node styles = {});

    /// The id of the paragraph style with this name or alias.
    std::optional<std::string> FindParagraphStyle(std::string_view name) const;
    /// The style of any type with this name or alias, whatever its case; a null node when there is none.
    pugi::xml_node Named(std::string_view name) const;
    pugi::xml_node WithId(std::string_view id) const;
    /// Where the style and those it is based on set tab stops, in twips. The empty id means the default style.
    std::set<int> TabPositions(std::string_view id) const;

private:
    std::unordered_map<std::string, pugi::xml_node> fByName;
    std::unordered_map<std::string, pugi::xml_node> fById;
};

}  // namespace tavolin
