#pragma once

#include <string_view>
#include <vector>

#include <pugixml.hpp>

// The vocabulary that the classes of this folder share. Texts are UTF-8 here, and the main namespace has the
// prefix "w", which `WordDocument` sees to.

namespace tavolin {

bool Is(pugi::xml_node node, std::string_view name);
/// The nearest element of this name around `node`, or a null node.
pugi::xml_node Enclosing(pugi::xml_node node, std::string_view name);
/// The elements of this name below `parent`, also inside content controls, but not inside other paragraphs, tables,
/// rows or cells.
std::vector<pugi::xml_node> Members(pugi::xml_node parent, std::string_view name);
/// All elements of this name below `root`, in document order.
std::vector<pugi::xml_node> Descendants(pugi::xml_node root, std::string_view name);
void Remove(pugi::xml_node node);
/// Puts the children of an element in its place.
void Dissolve(pugi::xml_node element);

/// The element's "w:val".
std::string_view Value(pugi::xml_node element);
void SetValue(pugi::xml_node element, std::string_view value);
void SetValue(pugi::xml_node element, int value);
/// Whether an on/off element is present and on.
bool IsOn(pugi::xml_node element);

/// Lengths are stored in twentieths of a point; those that Word would refuse are cut to the largest page.
int ToTwips(double points);
double ToPoints(int twips);

/// The properties element of a paragraph, run, table, row, cell or style, added when it is missing.
pugi::xml_node Properties(pugi::xml_node owner);
/// A property by its local name, added in the schema's order when it is missing. A section is its own owner.
pugi::xml_node Property(pugi::xml_node owner, std::string_view name);
/// Moves an element into the place of the property of its name.
void SetProperty(pugi::xml_node owner, pugi::xml_node property);
/// Copies a properties element to the end of `owner`, without its tracked changes and its section break.
pugi::xml_node CopyProperties(pugi::xml_node properties, pugi::xml_node owner);

/// Whether the node only marks a place, as a bookmark's start or end does.
bool IsMarker(pugi::xml_node node);
/// Whether a paragraph holds anything but its properties and markers.
bool HasContent(pugi::xml_node paragraph);
/// The sibling before `node` that is no marker, or a null node.
pugi::xml_node PreviousBlock(pugi::xml_node node);
/// The properties of the section that the paragraph ends, or a null node.
pugi::xml_node SectionBreak(pugi::xml_node paragraph);
/// The properties of all sections of a body, in order.
std::vector<pugi::xml_node> SectionNodes(pugi::xml_node body);
/// The properties of the section that a block of the main text lies in: the first that follow it.
pugi::xml_node SectionAt(pugi::xml_node body, pugi::xml_node block);

}  // namespace tavolin
