#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

// The texts and numbers of cells, between the program's Windows-1252 and the forms that they have in a workbook.

namespace tavolin {

/// Resolves the escapes, such as "_x000D_", that stand for what XML cannot hold.
std::string DecodeCellText(std::string_view stored);
std::string EncodeCellText(std::string_view text);

/// The text of a shared or inline string: its runs joined, without the phonetic ones.
std::string ReadRichText(pugi::xml_node string);

/// Nothing unless the whole text is a finite number.
std::optional<double> ParseStoredNumber(std::string_view stored);
/// A finite number with a decimal comma and no exponent, rounded to the digits that Excel shows.
std::string NumberAsText(double number);

}  // namespace tavolin
