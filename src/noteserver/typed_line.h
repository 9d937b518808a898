#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "noteserver/note.h"

namespace tavolin {

/// An amount line as the user types it: one text for each column of the grid.
struct TypedLine {
    enum Column { Text, Value, From, To, Country, ColumnCount };

    struct Fault {
        Column Where;
        std::string Message;
    };

    std::array<std::string, ColumnCount> Cells;

    static TypedLine Of(const AmountLine& line);

    /// A cell in its usual form: "1500" becomes "1.500,00", and "1-7-23" or "10723" becomes "01.07.2023".
    /// What cannot be read is left for `Read` to refuse.
    static std::string Tidied(Column column, std::string_view text);

    /// A country alone does not make a line.
    bool IsBlank() const;
    std::variant<AmountLine, Fault> Read() const;
};

/// Why a text cannot be printed as it stands: it holds one of the characters that begin a code. Empty when it can.
std::string CodeCharacterFault(std::string_view text, std::string_view codeCharacters);

}  // namespace tavolin
