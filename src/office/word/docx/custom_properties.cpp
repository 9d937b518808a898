#include "office/word/docx/custom_properties.h"

#include <algorithm>

#include "core/text.h"
#include "office/ooxml/relationships.h"
#include "office/ooxml/xml.h"
#include "office/word/docx/word_document.h"

namespace tavolin {

namespace {

constexpr std::string_view kKind = "custom-properties";
constexpr std::string_view kContentType = "application/vnd.openxmlformats-officedocument.custom-properties+xml";
constexpr const char* kEmptyList =
    R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties"/>)";
constexpr const char* kTypesNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
constexpr const char* kUserDefinedSet = "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";
constexpr long long kFirstPropertyId = 2;

pugi::xml_node EditList(Package& package) {
    if (const auto entry = RelatedEntry(package, kPackageRoot, kKind)) return package.Edit(*entry);
    RemoveRelatedEntries(package, kPackageRoot, kKind);
    return package.Edit(
        AddRelatedEntry(package, kPackageRoot, kKind, "docProps/custom.xml", kContentType, kEmptyList).Target);
}

/// Of the control characters, XML can hold only the line feed and the tab.
std::string StorableText(std::string_view text) {
    std::string storable = ReplaceAll(text, "\v", "\n");
    std::erase_if(storable, [](char letter) { return IsControl(letter) && letter != '\n' && letter != '\t'; });
    return ToUtf8(storable);
}

}  // namespace

void SetCustomProperty(WordDocument& document, std::string_view name, std::string_view text) {
    pugi::xml_node list = EditList(document.Contents());
    const std::string storedName = ToUtf8(name);
    list.remove_child(list.find_child(
        [&](pugi::xml_node old) { return EqualsIgnoreCase(old.attribute("name").value(), storedName); }));
    long long id = kFirstPropertyId;
    for (const pugi::xml_node other : list) id = std::max(id, other.attribute("pid").as_int() + 1LL);
    if (PrefixFor(list, kTypesNamespace).empty()) EnsureAttribute(list, "xmlns:vt") = kTypesNamespace;

    pugi::xml_node property = AppendChild(list, "property");
    property.append_attribute("fmtid") = kUserDefinedSet;
    property.append_attribute("pid") = id;
    property.append_attribute("name") = storedName.c_str();
    property.append_child((PrefixFor(list, kTypesNamespace) + "lpwstr").c_str()).text() = StorableText(text).c_str();
}

std::map<std::string, std::string> CustomProperties(const WordDocument& document) {
    std::map<std::string, std::string> texts;
    if (const auto entry = RelatedEntry(document.Contents(), kPackageRoot, kKind)) {
        for (const pugi::xml_node property : document.Contents().Xml(*entry)) {
            if (const pugi::xml_node text = Child(property, "lpwstr"))
                texts[UpperText(property.attribute("name").value())] = text.text().get();
        }
    }
    return texts;
}

}  // namespace tavolin
