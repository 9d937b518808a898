#include "office/ooxml/relationships.h"

#include <unordered_set>

#include "office/ooxml/xml.h"

namespace tavolin {

namespace {

constexpr std::string_view kStrictNamespace = "http://purl.oclc.org/ooxml/officeDocument/relationships";
constexpr std::string_view kContentType = "application/vnd.openxmlformats-package.relationships+xml";
constexpr const char* kEmptyList =
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)";

/// A null node when `source` has no relationships.
pugi::xml_node ListOf(const Package& package, std::string_view source) {
    const std::string name = RelationshipsEntry(source);
    return package.Has(name) ? package.Xml(name) : pugi::xml_node();
}

pugi::xml_node WithId(pugi::xml_node list, std::string_view id) {
    return list.find_child([&](pugi::xml_node child) { return child.attribute("Id").value() == id; });
}

Relationship ReadRelationship(std::string_view source, pugi::xml_node element) {
    const bool external = std::string_view(element.attribute("TargetMode").value()) == "External";
    const char* target = element.attribute("Target").value();
    return {element.attribute("Id").value(), element.attribute("Type").value(),
            external ? target : ResolveTarget(source, target), external};
}

std::string UnusedId(pugi::xml_node list) {
    std::unordered_set<std::string_view> used;
    for (const pugi::xml_node child : list) used.insert(child.attribute("Id").value());
    for (std::size_t number = used.size() + 1;; ++number) {
        if (std::string id = "rId" + std::to_string(number); !used.contains(id)) return id;
    }
}

/// A strict package must not get transitional types.
std::string TypeOfKind(const Package& package, std::string_view kind) {
    std::string_view base = kRelationshipsNamespace;
    for (const Relationship& relationship : Relationships(package, kPackageRoot)) {
        if (relationship.Type.starts_with(kStrictNamespace)) base = kStrictNamespace;
    }
    return std::string(base).append("/").append(kind);
}

std::string RelationshipPrefix(pugi::xml_node element) {
    const std::string prefix = PrefixFor(element, kRelationshipsNamespace);
    return prefix.empty() ? PrefixFor(element, kStrictNamespace) : prefix;
}

}  // namespace

std::string_view Relationship::Kind() const {
    return std::string_view(Type).substr(Type.rfind('/') + 1);
}

std::vector<Relationship> Relationships(const Package& package, std::string_view source) {
    std::vector<Relationship> relationships;
    for (const pugi::xml_node child : ListOf(package, source)) {
        if (LocalName(child) == "Relationship") relationships.push_back(ReadRelationship(source, child));
    }
    return relationships;
}

std::optional<Relationship> FindRelationship(const Package& package, std::string_view source, std::string_view id) {
    const pugi::xml_node element = WithId(ListOf(package, source), id);
    return element ? std::optional(ReadRelationship(source, element)) : std::nullopt;
}

std::optional<std::string> RelatedEntry(const Package& package, std::string_view source, std::string_view kind) {
    for (const Relationship& relationship : Relationships(package, source)) {
        if (relationship.Kind() == kind && !relationship.External && package.Has(relationship.Target))
            return relationship.Target;
    }
    return std::nullopt;
}

std::string MainEntry(const Package& package) {
    const auto entry = RelatedEntry(package, kPackageRoot, "officeDocument");
    if (!entry) throw PackageError("Filen er ikke en Office-fil");
    return *entry;
}

std::string AddRelationship(Package& package, std::string_view source, const Relationship& relationship) {
    const std::string name = RelationshipsEntry(source);
    if (!package.Has(name)) package.Write(name, kContentType, kEmptyList);
    const pugi::xml_node list = package.Edit(name);
    std::string id = relationship.Id.empty() ? UnusedId(list) : relationship.Id;
    const std::string target =
        relationship.External ? relationship.Target : RelativeTarget(source, relationship.Target);

    pugi::xml_node element = AppendChild(list, "Relationship");
    element.append_attribute("Id") = id.c_str();
    element.append_attribute("Type") = relationship.Type.c_str();
    element.append_attribute("Target") = target.c_str();
    if (relationship.External) element.append_attribute("TargetMode") = "External";
    return id;
}

Relationship AddRelatedEntry(Package& package, std::string_view source, std::string_view kind,
                             std::string_view wantedName, std::string_view contentType, std::string xml) {
    Relationship relationship{{}, TypeOfKind(package, kind), package.UnusedName(wantedName)};
    package.Write(relationship.Target, contentType, std::move(xml));
    package.Edit(relationship.Target);
    relationship.Id = AddRelationship(package, source, relationship);
    return relationship;
}

void RemoveRelatedEntries(Package& package, std::string_view source, std::string_view kind) {
    for (const Relationship& relationship : Relationships(package, source)) {
        if (relationship.Kind() != kind) continue;
        pugi::xml_node list = package.Edit(RelationshipsEntry(source));
        list.remove_child(WithId(list, relationship.Id));
        // A damaged file may point at the source itself, whose nodes the caller still holds.
        if (!relationship.External && EntryKey(relationship.Target) != EntryKey(source))
            package.Remove(relationship.Target);
    }
}

std::string DeclareRelationshipId(pugi::xml_node element) {
    if (const std::string prefix = RelationshipPrefix(element); !prefix.empty()) return prefix + "id";
    EnsureAttribute(element, "xmlns:r") = std::string(kRelationshipsNamespace).c_str();
    return "r:id";
}

std::string_view RelationshipId(pugi::xml_node element) {
    const std::string prefix = RelationshipPrefix(element);
    return prefix.empty() ? "" : element.attribute((prefix + "id").c_str()).value();
}

}  // namespace tavolin
