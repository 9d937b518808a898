#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "office/word/docx/word_document.h"

namespace tavolin {

/// Fails the test for what Word would offer to repair and LibreOffice lets pass.
void ExpectSoundDocx(const std::filesystem::path& file);

/// Saves the document, checks it with `ExpectSoundDocx` and reads it again.
WordDocument Reopened(WordDocument& document);

/// The main text in UTF-8: a line per paragraph, and per table row with "|" between its cells.
std::string Outline(const WordDocument& document);

/// What an XPath expression gives in the main entry, or in the one of the kind, such as "styles", as a text.
std::string Query(const WordDocument& document, const std::string& xpath, const std::string& kind = {});

/// The UTF-8 text of each page as LibreOffice prints the file, with single blanks between the words of a line.
std::vector<std::string> PrintedPages(const std::filesystem::path& file);
std::vector<std::string> PrintedPages(WordDocument& document);

}  // namespace tavolin
