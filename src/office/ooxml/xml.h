#pragma once

#include <span>
#include <string>
#include <string_view>

#include <pugixml.hpp>

// pugixml knows nothing of namespaces, and a file may give a namespace any prefix. These helpers find elements by
// their local names and give new elements the prefix of their parent. Names and texts are UTF-8.

namespace tavolin {

/// "c" for both `<c>` and `<x:c>`.
std::string_view LocalName(pugi::xml_node element);
/// The element's prefix with its colon, or the empty text.
std::string_view PrefixOf(pugi::xml_node element);
/// The prefix, with its colon, that is bound to the namespace where `element` stands; empty when there is none.
std::string PrefixFor(pugi::xml_node element, std::string_view uri);

/// The first child with this local name, or a null node.
pugi::xml_node Child(pugi::xml_node parent, std::string_view localName);
pugi::xml_node AppendChild(pugi::xml_node parent, std::string_view localName);
/// Adds a child where the schema wants it. `order` lists the local names in the schema's sequence, `localName`
/// among them; children that it does not list count as coming last.
pugi::xml_node InsertChild(pugi::xml_node parent, std::string_view localName, std::span<const std::string_view> order);
/// The first child with this local name, inserted as by `InsertChild` when there is none.
pugi::xml_node EnsureChild(pugi::xml_node parent, std::string_view localName, std::span<const std::string_view> order);

/// The attribute, added when the element lacks it.
pugi::xml_attribute EnsureAttribute(pugi::xml_node element, const char* name);

/// Calls `visit` for the elements below `root` in document order; it answers whether to go into the element.
/// It may change the element's attributes and content, but not remove it. No nesting can exhaust the stack.
template <typename Visit>
void Descend(pugi::xml_node root, Visit visit) {
    for (pugi::xml_node node = root.first_child(); node;) {
        if (node.type() == pugi::node_element && visit(node) && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        node = node == root ? pugi::xml_node() : node.next_sibling();
    }
}

/// Calls `visit` for every element below `root`, in document order.
template <typename Visit>
void ForEachElement(pugi::xml_node root, Visit visit) {
    Descend(root, [&](pugi::xml_node element) {
        visit(element);
        return true;
    });
}

}  // namespace tavolin
