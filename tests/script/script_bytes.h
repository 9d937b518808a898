#pragma once

#include <string>
#include <string_view>

#include "core/symbol_code.h"

namespace tavolin {

/// Spells out a compiled script without the help of mkyear. Outside quotes and brackets, two hexadecimal digits are
/// a byte; 'abc' stands for its characters and <Name> for the four bytes of the name's code.
inline std::string ScriptBytes(std::string_view spelling) {
    std::string bytes;
    for (std::size_t i = 0; i < spelling.size(); ++i) {
        const char opening = spelling[i];
        if (opening == '\'' || opening == '<') {
            const std::size_t closing = spelling.find(opening == '<' ? '>' : '\'', i + 1);
            const std::string_view inner = spelling.substr(i + 1, closing - i - 1);
            bytes += opening == '<' ? SymbolBytes(SymbolCode(inner)) : std::string(inner);
            i = closing;
        } else if (opening > ' ') {
            bytes += static_cast<char>(std::stoi(std::string(spelling.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

/// Ends a script that has no forms and no names.
inline constexpr char kEmptyDirectory[] = " E2 'B' FA 'AAAA' FA 'AAAB'";

}  // namespace tavolin
