#pragma once

#include <pugixml.hpp>

namespace tavolin {

inline constexpr const char* kWordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

/// Word and LibreOffice call the main namespace "w", and so does all our code. In the rare entry that does not,
/// "w" is declared beside the entry's own prefix and takes its place.
void UseWordPrefix(pugi::xml_node root);

/// Lets the prefixes that `sourceRoot` declares mean the same in `copy`, which came from there to another entry,
/// and lets readers that do not know them ignore the same ones.
void DeclareNamespaces(pugi::xml_node copy, pugi::xml_node sourceRoot);

}  // namespace tavolin
