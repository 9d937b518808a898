#pragma once

#include <pugixml.hpp>

namespace tavolin {

/// Removes the halves of bookmarks, other ranges and fields that have lost their other half, and lets the text and
/// every cell end in a paragraph. Doing this once before saving spares every edit from looking beyond its place.
void Tidy(pugi::xml_node body);

}  // namespace tavolin
