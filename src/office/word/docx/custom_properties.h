#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tavolin {

class WordDocument;

/// Gives the document a custom property of text type, in place of any of that name. Both are Windows-1252.
void SetCustomProperty(WordDocument& document, std::string_view name, std::string_view text);

/// The custom properties of text type, in UTF-8, by their names in upper case.
std::map<std::string, std::string> CustomProperties(const WordDocument& document);

}  // namespace tavolin
