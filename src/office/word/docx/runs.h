#pragma once

#include <string_view>
#include <vector>

#include <pugixml.hpp>

// Reading, writing and splitting the runs of a paragraph. Texts are UTF-8; "\t" is a tab and "\v" a line break.

namespace tavolin {

/// The children of runs that stand for characters, in order, with the tracked deletions between them. Field codes
/// and text boxes are left out.
std::vector<pugi::xml_node> TextNodes(pugi::xml_node paragraph);
/// The characters that one of the `TextNodes` stands for; none for a deletion.
std::string_view NodeText(pugi::xml_node node);
void SetNodeText(pugi::xml_node node, std::string_view text);

/// The lines of a text, at least one; "\r", "\n" and "\r\n" end a line.
std::vector<std::string_view> SplitParagraphs(std::string_view text);

enum class TextKind { Visible, FieldCode };

/// Writes into a run, before the child `before` or at the end. "\n" breaks the line too; other control characters,
/// which XML cannot hold, are dropped.
void WriteText(pugi::xml_node run, pugi::xml_node before, std::string_view text, TextKind kind = TextKind::Visible);
/// Removes a child of a run, and the run when that leaves it empty.
void RemoveFromRun(pugi::xml_node child);

/// Makes `child` the first content of its run; what came before it moves to a new run of the same format.
void SplitRunBefore(pugi::xml_node child);
/// Moves all that precedes `node` in its paragraph to a new paragraph of the same format in front, and gives that.
pugi::xml_node SplitParagraphBefore(pugi::xml_node node);

}  // namespace tavolin
