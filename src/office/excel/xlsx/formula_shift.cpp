#include "office/excel/xlsx/formula_shift.h"

#include <algorithm>
#include <optional>

#include "core/text.h"
#include "office/excel/xlsx/cell_address.h"

namespace tavolin {

namespace {

/// A character of a name, a number or a reference. The formula is UTF-8, so every high byte is part of a name.
bool IsWordCharacter(char character) {
    return static_cast<unsigned char>(character) >= 0x80 || IsDigit(character) || IsLetter(character) ||
           std::string_view("$_.\\?").find(character) != std::string_view::npos;
}

std::string_view LeadingWord(std::string_view text) {
    return {text.begin(), std::ranges::find_if_not(text, IsWordCharacter)};
}

/// The length of what is copied as it is: a text, a quoted sheet name, a table's columns or a single sign.
std::size_t VerbatimLength(std::string_view text) {
    if (text.front() == '"' || text.front() == '\'') return std::min(text.find(text.front(), 1), text.size() - 1) + 1;
    std::size_t length = 0;
    int depth = 0;
    do {
        const char character = text[length];
        length += character == '\'' ? 2 : 1;
        depth += (character == '[') - (character == ']');
    } while (depth > 0 && length < text.size());
    return std::min(length, text.size());
}

int Wrap(int number, int last) {
    return (number - 1 + last) % last + 1;
}

/// Each of these gives nothing for a word that is not its kind of reference.
struct Shift {
    int Rows;
    int Columns;

    std::optional<std::string> Column(std::string_view word) const {
        const bool fixed = word.starts_with('$');
        const std::optional<int> column = ParseColumnName(word.substr(fixed));
        if (!column) return std::nullopt;
        return fixed ? std::string(word) : ColumnName(Wrap(*column + Columns, kLastSheetColumn));
    }

    std::optional<std::string> Row(std::string_view word) const {
        const bool fixed = word.starts_with('$');
        const std::optional<int> row = ParseRowNumber(word.substr(fixed));
        if (!row) return std::nullopt;
        return fixed ? std::string(word) : std::to_string(Wrap(*row + Rows, kLastSheetRow));
    }

    std::optional<std::string> Cell(std::string_view word) const {
        const std::size_t split = std::min(word.find_first_of("$0123456789", 1), word.size());
        return Join(Column(word.substr(0, split)), "", Row(word.substr(split)));
    }

    /// Whole columns or whole rows, as in "A:C" and "2:5".
    std::optional<std::string> Span(std::string_view first, std::string_view last) const {
        const std::optional<std::string> columns = Join(Column(first), ":", Column(last));
        return columns ? columns : Join(Row(first), ":", Row(last));
    }

    static std::optional<std::string> Join(const std::optional<std::string>& left, const char* between,
                                           const std::optional<std::string>& right) {
        return left && right ? std::optional(*left + between + *right) : std::nullopt;
    }
};

/// Functions, sheets and tables may have names that look like references.
bool ContinuesAName(std::string_view rest) {
    return rest.starts_with('(') || rest.starts_with('!') || rest.starts_with('[');
}

/// Takes the first token off the formula and gives it shifted.
std::string TakeToken(std::string_view& formula, Shift shift) {
    const std::string_view word = LeadingWord(formula);
    if (word.empty()) {
        const std::string_view verbatim = formula.substr(0, VerbatimLength(formula));
        formula.remove_prefix(verbatim.size());
        return std::string(verbatim);
    }
    formula.remove_prefix(word.size());
    if (formula.starts_with(':')) {
        const std::string_view last = LeadingWord(formula.substr(1));
        const std::string_view rest = formula.substr(1 + last.size());
        if (const auto span = shift.Span(word, last); span && !ContinuesAName(rest)) {
            formula = rest;
            return *span;
        }
    }
    return (ContinuesAName(formula) ? std::nullopt : shift.Cell(word)).value_or(std::string(word));
}

}  // namespace

std::string ShiftFormula(std::string_view formula, int rows, int columns) {
    std::string shifted;
    while (!formula.empty()) shifted += TakeToken(formula, {rows, columns});
    return shifted;
}

}  // namespace tavolin
