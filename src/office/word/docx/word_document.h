#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "office/ooxml/package.h"
#include "office/word/docx/section.h"
#include "office/word/docx/style_sheet.h"
#include "office/word/docx/table.h"
#include "office/word/docx/text_stretch.h"

namespace tavolin {

/// A Word document in memory. What is not edited stays as it was in the file. Tables, rows, cells, paragraphs and
/// sections are light handles into it. See also insertion.h, bookmarks.h, field_update.h and custom_properties.h.
class WordDocument {
public:
    /// Makes a document, without macros, from a document or a template; `PackageError` for anything else.
    explicit WordDocument(Package package);

    /// The tables of the main text, without those nested in cells or text boxes.
    std::vector<DocxTable> Tables();
    /// The main text before, between and after the tables.
    std::vector<TextStretch> TextStretches();
    /// At least one.
    std::vector<DocxSection> Sections();
    const StyleSheet& Styles() const { return fStyles; }
    /// Keeps the paragraphs of the named style, when there is one, from starting a new page.
    void SwitchOffPageBreakBefore(std::string_view styleName);

    /// Lets what is appended next begin on a new page.
    void AppendPageBreak();
    /// Appends a table as `BuildPlainTable` makes it, parted from a table before it by an empty paragraph.
    DocxTable AppendTable(std::size_t rowCount, std::span<const double> columnWidths);

    /// The bytes of the file. What editing has left unpaired is dropped, such as a bookmark whose end went with a
    /// deleted row.
    std::string ToBytes();
    /// Replaces the file in one step with `ToBytes`, or throws `std::filesystem::filesystem_error`.
    void Save(const std::filesystem::path& file);

    // What follows serves the other files of this folder.

    Package& Contents() { return fPackage; }
    const Package& Contents() const { return fPackage; }
    const std::string& Entry() const { return fEntry; }
    pugi::xml_node Body() const { return fBody; }
    /// The entries that hold text: the main one first, then headers, footers, footnotes and endnotes.
    std::vector<std::string> Stories() const;
    /// The entry of this kind, such as "styles" or "numbering", added empty when the document has none.
    std::string EnsureEntry(const std::string& kind);
    /// An empty paragraph that ends the main text, added when the text ends otherwise.
    pugi::xml_node EmptyLastParagraph();
    /// An id that no bookmark, tracked change or drawing has.
    int NewId();
    void IndexStyles();

private:
    Package fPackage;
    std::string fEntry;
    pugi::xml_node fBody;
    StyleSheet fStyles;
    std::unordered_set<int> fUsedIds;
    int fLastId = 0;
};

/// Whether `WordDocument` can take the package: not a workbook, nor a document saved as "Strict Open XML".
bool IsWordPackage(const Package& package);

}  // namespace tavolin
