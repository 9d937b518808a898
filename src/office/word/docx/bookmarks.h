#pragma once

#include <map>
#include <string>
#include <string_view>

#include <pugixml.hpp>

// Bookmark names are matched without regard to case.

namespace tavolin {

class DocxRow;
class WordDocument;

/// Marks the start of a row. Another bookmark of that name is not looked for.
void AddBookmark(WordDocument& document, std::string_view name, const DocxRow& row);

/// Writes a Windows-1252 text after the bookmark, when there is one, be it in a header or a text box.
/// Each further line starts a paragraph.
void InsertAfterBookmark(WordDocument& document, std::string_view name, std::string_view text);

/// The end of the bookmark in the main text, moved into a paragraph if it stood between two; a null node without one.
pugi::xml_node FindBookmarkEnd(WordDocument& document, std::string_view name);

/// Lets the bookmark cover just this run.
void MoveBookmarkTo(WordDocument& document, std::string_view name, pugi::xml_node run);

/// The UTF-8 texts of the main text's bookmarks that cover plain text within a paragraph, by name in upper case.
std::map<std::string, std::string> BookmarkTexts(const WordDocument& document);

}  // namespace tavolin
