#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "office/ooxml/package.h"

// In all of these `source` is the entry that refers to others, or `kPackageRoot`. A kind is the last word of a
// relationship's type ("officeDocument", "worksheet", "styles"), which strict and transitional files share.

namespace tavolin {

/// The namespace of `r:id` in transitional files.
inline constexpr std::string_view kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

struct Relationship {
    std::string Id;
    std::string Type;
    std::string Target;  ///< An entry's name, or the address of something external.
    bool External = false;

    std::string_view Kind() const;
};

std::vector<Relationship> Relationships(const Package& package, std::string_view source);
std::optional<Relationship> FindRelationship(const Package& package, std::string_view source, std::string_view id);
/// The first entry of this kind that `source` refers to and the package holds.
std::optional<std::string> RelatedEntry(const Package& package, std::string_view source, std::string_view kind);
/// The workbook or the document's main text; `PackageError` when there is none.
std::string MainEntry(const Package& package);

/// Adds the relationship, under a new id when it has none, and gives the id.
std::string AddRelationship(Package& package, std::string_view source, const Relationship& relationship);
/// Adds an XML entry under `wantedName` or a numbered variant of it, refers to it from `source`, and gives that
/// relationship.
Relationship AddRelatedEntry(Package& package, std::string_view source, std::string_view kind,
                             std::string_view wantedName, std::string_view contentType, std::string xml);
/// Removes the relationships of this kind together with the entries that they refer to.
void RemoveRelatedEntries(Package& package, std::string_view source, std::string_view kind);

/// The name under which `element` would carry a relationship's id: "r:id" with the file's own prefix, which is
/// declared on the element when none is in scope.
std::string DeclareRelationshipId(pugi::xml_node element);
/// The value of the element's "r:id", whatever the file's prefix; empty when it has none.
std::string_view RelationshipId(pugi::xml_node element);

}  // namespace tavolin
