#include "office/word/docx/namespaces.h"

#include <algorithm>

#include "core/text.h"
#include "office/ooxml/xml.h"

namespace tavolin {

namespace {

constexpr std::string_view kCompatibilityNamespace = "http://schemas.openxmlformats.org/markup-compatibility/2006";

std::string IgnorableAttribute(pugi::xml_node root) {
    return PrefixFor(root, kCompatibilityNamespace) + "Ignorable";
}

void MergeIgnorable(pugi::xml_node root, pugi::xml_node sourceRoot) {
    const std::string name = IgnorableAttribute(root);
    for (const std::string_view prefix :
         Split(sourceRoot.attribute(IgnorableAttribute(sourceRoot).c_str()).value(), ' ')) {
        const std::string list = root.attribute(name.c_str()).value();
        if (!prefix.empty() && std::ranges::count(Split(list, ' '), prefix) == 0)
            EnsureAttribute(root, name.c_str()) = std::string(list.empty() ? list : list + ' ').append(prefix).c_str();
    }
}

}  // namespace

void UseWordPrefix(pugi::xml_node root) {
    if (PrefixOf(root) == "w:") return;
    const std::string elementPrefix(PrefixOf(root));
    const std::string attributePrefix = PrefixFor(root, kWordNamespace);
    const auto rename = [&](pugi::xml_node element) {
        if (PrefixOf(element) == elementPrefix) element.set_name(std::string("w:").append(LocalName(element)).c_str());
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (!attributePrefix.empty() && name.starts_with(attributePrefix))
                attribute.set_name(std::string("w:").append(name.substr(attributePrefix.size())).c_str());
        }
    };
    ForEachElement(root, rename);
    rename(root);
    EnsureAttribute(root, "xmlns:w") = kWordNamespace;
}

void DeclareNamespaces(pugi::xml_node copy, pugi::xml_node sourceRoot) {
    pugi::xml_node root = copy.root().first_child();
    while (root.type() != pugi::node_element) root = root.next_sibling();
    for (const pugi::xml_attribute declaration : sourceRoot.attributes()) {
        if (!std::string_view(declaration.name()).starts_with("xmlns:")) continue;
        const pugi::xml_attribute own = root.attribute(declaration.name());
        if (!own) {
            root.append_copy(declaration);
        } else if (std::string_view(own.value()) != declaration.value()) {
            // The copy itself may be a wrapper that goes away.
            for (pugi::xml_node child : copy) {
                if (!child.attribute(declaration.name())) child.append_copy(declaration);
            }
        }
    }
    MergeIgnorable(root, sourceRoot);
}

}  // namespace tavolin
