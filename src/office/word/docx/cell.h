#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "office/word/docx/paragraph.h"

namespace tavolin {

/// A handle to a table cell of a `WordDocument`. Texts are Windows-1252.
class DocxCell {
public:
    explicit DocxCell(pugi::xml_node node) : fNode(node) {}

    /// The text of all paragraphs, with "\r" between them.
    std::string Text() const;
    std::vector<DocxParagraph> Paragraphs() const;
    /// The preferred width in points, or that of the cell's columns when it prefers none.
    double Width() const;
    /// The width less the cell's margins, which are Word's usual ones unless the cell or its table sets them.
    double TextWidth() const;
    /// The first of the table's columns that the cell covers. Merged cells make it differ from the place in the row.
    std::size_t Column() const;
    std::size_t ColumnCount() const;

    /// Replaces the content by empty paragraphs, at least one, and gives them. They have the paragraph and character
    /// format of the cell's first text. Bookmarks stay.
    std::vector<DocxParagraph> Clear(std::size_t paragraphCount = 1);
    /// Replaces the content by one paragraph per line of the text; "\r", "\n" and "\r\n" end a line.
    void SetText(std::string_view text);

    pugi::xml_node Node() const { return fNode; }

private:
    pugi::xml_node fNode;
};

}  // namespace tavolin
