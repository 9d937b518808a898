#include "office/excel/xlsx/cell_address.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/text.h"

namespace tavolin {

namespace {

constexpr int kLetters = 26;

}  // namespace

std::optional<CellAddress> CellAddress::Parse(std::string_view text) {
    const auto letters = static_cast<std::size_t>(std::ranges::find_if(text, IsDigit) - text.begin());
    const std::optional<int> column = ParseColumnName(text.substr(0, letters));
    const std::optional<int> row = ParseRowNumber(text.substr(letters));
    return row && column ? std::optional(CellAddress{*row, *column}) : std::nullopt;
}

std::string CellAddress::Format() const {
    return ColumnName(Column) + std::to_string(Row);
}

std::optional<CellRange> CellRange::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    const auto first = CellAddress::Parse(text.substr(0, colon));
    const auto last = CellAddress::Parse(text.substr(colon + 1));
    return first && last ? std::optional(CellRange{*first, *last}) : std::nullopt;
}

std::string CellRange::Format() const {
    return First == Last ? First.Format() : First.Format() + ':' + Last.Format();
}

bool CellRange::Contains(CellAddress cell) const {
    return First.Row <= cell.Row && cell.Row <= Last.Row && First.Column <= cell.Column && cell.Column <= Last.Column;
}

CellRange CellRange::Including(CellAddress cell) const {
    return {{std::min(First.Row, cell.Row), std::min(First.Column, cell.Column)},
            {std::max(Last.Row, cell.Row), std::max(Last.Column, cell.Column)}};
}

std::string ColumnName(int column) {
    std::string name;
    for (; column > 0; column = (column - 1) / kLetters)
        name.insert(name.begin(), static_cast<char>('A' + (column - 1) % kLetters));
    return name;
}

std::optional<int> ParseColumnName(std::string_view text) {
    int column = 0;
    for (const char character : text) {
        const char letter = UpperChar(character);
        column = column * kLetters + letter - 'A' + 1;
        if (letter < 'A' || letter > 'Z' || column > kLastSheetColumn) return std::nullopt;
    }
    return text.empty() ? std::nullopt : std::optional(column);
}

std::optional<int> ParseRowNumber(std::string_view text) {
    const std::optional<int> row = ParseInteger(text);
    return row >= 1 && row <= kLastSheetRow ? row : std::nullopt;
}

}  // namespace tavolin
