#include "office/ooxml/xml.h"

#include <algorithm>

namespace tavolin {

namespace {

constexpr std::string_view kPrefixDeclaration = "xmlns:";

std::string ChildName(pugi::xml_node parent, std::string_view localName) {
    return std::string(PrefixOf(parent)).append(localName);
}

}  // namespace

std::string_view LocalName(pugi::xml_node element) {
    const std::string_view name = element.name();
    return name.substr(name.find(':') + 1);
}

std::string_view PrefixOf(pugi::xml_node element) {
    const std::string_view name = element.name();
    return name.substr(0, name.find(':') + 1);
}

std::string PrefixFor(pugi::xml_node element, std::string_view uri) {
    for (; element; element = element.parent()) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (name.starts_with(kPrefixDeclaration) && attribute.value() == uri)
                return std::string(name.substr(kPrefixDeclaration.size())) + ':';
        }
    }
    return {};
}

std::string_view NamespaceOf(pugi::xml_node element, std::string_view prefix) {
    const std::string declaration = prefix.empty() ? "xmlns" : std::string(kPrefixDeclaration).append(prefix);
    while (element && !element.attribute(declaration.c_str())) element = element.parent();
    return element.attribute(declaration.c_str()).value();
}

std::string_view NamespaceOf(pugi::xml_node element) {
    const std::string_view prefix = PrefixOf(element);
    return NamespaceOf(element, prefix.substr(0, prefix.find(':')));
}

pugi::xml_node Child(pugi::xml_node parent, std::string_view localName) {
    return parent.find_child([&](pugi::xml_node child) { return LocalName(child) == localName; });
}

pugi::xml_node AppendChild(pugi::xml_node parent, std::string_view localName) {
    return parent.append_child(ChildName(parent, localName).c_str());
}

pugi::xml_node InsertChild(pugi::xml_node parent, std::string_view localName, std::span<const std::string_view> order) {
    const std::span earlier(order.begin(), std::ranges::find(order, localName) + 1);
    const pugi::xml_node later = parent.find_child([&](pugi::xml_node child) {
        return child.type() == pugi::node_element && std::ranges::find(earlier, LocalName(child)) == earlier.end();
    });
    return later ? parent.insert_child_before(ChildName(parent, localName).c_str(), later)
                 : AppendChild(parent, localName);
}

pugi::xml_node EnsureChild(pugi::xml_node parent, std::string_view localName, std::span<const std::string_view> order) {
    const pugi::xml_node child = Child(parent, localName);
    return child ? child : InsertChild(parent, localName, order);
}

pugi::xml_attribute EnsureAttribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? attribute : element.append_attribute(name);
}

}  // namespace tavolin
