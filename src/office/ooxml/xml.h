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
/// The namespace that the prefix, given without its colon, stands for at `element`; empty when it is not declared.
std::string_view NamespaceOf(pugi::xml_node element, std::string_view prefix);
/// The namespace of the element itself.
std::string_view NamespaceOf(pugi::xml_node element);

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
    pugi::xml_node node = root.first_child();
    for (int depth = node ? 1 : 0; depth > 0;) {
        const bool enters = node.type() == pugi::node_element && visit(node);
        pugi::xml_node next = enters ? node.first_child() : pugi::xml_node();
        if (next) {
            ++depth;
        } else {
            while (!(next = node.next_sibling()) && --depth > 0) node = node.parent();
        }
        node = next;
    }
}

/// Calls `visit` for every element below `root`, in document order.
template <typename Visit>
void ForEachElement(pugi::xml_node root, Visit visit) {
    // The library's own walk is much the faster, but cannot skip an element's content.
    struct Walker : pugi::xml_tree_walker {
        explicit Walker(Visit& each) : Each(each) {}
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_element) Each(node);
            return true;
        }
        Visit& Each;
    } walker(visit);
    root.traverse(walker);
}

}  // namespace tavolin
