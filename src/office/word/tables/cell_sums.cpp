#include "office/word/tables/cell_sums.h"

#include "core/text.h"
#include "core/text_scan.h"
#include "eval/expression/tokens.h"
#include "eval/value_chain.h"
#include "office/word/printout_status.h"

namespace tavolin {

namespace {

/// Takes a column's or a row's number, from 1 to `count`, and gives its index.
std::size_t TakeIndex(std::string_view& text, std::size_t count, const std::string& name,
                      const PrintoutStatus& status) {
    if (!IsNumberStart(text)) status.RaiseTemplateError(name + " mangler eller er ikke et tal");
    const bool negative = !Take(text, '+') && Take(text, '-');
    const auto number = static_cast<std::size_t>(TakeInteger(text));
    if (negative || number < 1 || number > count) status.RaiseTemplateError(name + " udenfor tabellens størrelse"_dk);
    return number - 1;
}

/// A number that is only literal text does not count.
std::optional<long double> NumberOf(const TCellInfo& cell, int key) {
    const TableValue* value = FindByKey(cell.Values, key);
    if (!value) value = &cell.Values.front();
    return value->Resolved ? value->Number() : std::nullopt;
}

}  // namespace

std::optional<DecimalReal> CellSums::Reference(std::string_view& text, int key) const {
    const TCellInfo* cell = CellAt(ReadPlace(text));
    const std::optional<long double> number = cell && !cell->Waiting ? NumberOf(*cell, key) : std::nullopt;
    return number ? std::optional(AsRead(*number)) : std::nullopt;
}

std::optional<DecimalReal> CellSums::References(std::string_view& text, int key) const {
    DecimalReal sum;
    Take(text, ';');
    do {
        const std::optional<DecimalReal> term = Reference(text, key);
        if (!term) return std::nullopt;
        sum = sum + *term;
    } while (Take(text, ';'));
    return sum;
}

std::optional<DecimalReal> CellSums::Above(int key) const {
    DecimalReal sum;
    for (std::size_t row = 0; row < fPlace.Row; ++row) {
        if (!Add({row, fPlace.Column}, key, sum)) return std::nullopt;
    }
    return sum;
}

std::optional<DecimalReal> CellSums::ToTheLeft(int key) const {
    DecimalReal sum;
    for (std::size_t column = 0; column < fPlace.Column; ++column) {
        if (!Add({fPlace.Row, column}, key, sum)) return std::nullopt;
    }
    return sum;
}

CellPlace CellSums::ReadPlace(std::string_view& text) const {
    const std::size_t column = TakeIndex(text, fTable.Rows[fPlace.Row].Cells.size(), "Kolonneangivelse", fStatus);
    if (!Take(text, '.')) fStatus.RaiseTemplateError("Rækkeangivelse mangler efter kolonneangivelse"_dk);
    return {TakeIndex(text, fTable.Rows.size(), "Rækkeangivelse"_dk, fStatus), column};
}

/// Null beyond the end of a row with merged cells.
const TCellInfo* CellSums::CellAt(CellPlace place) const {
    const std::vector<TCellInfo>& cells = fTable.Rows[place.Row].Cells;
    return place.Column < cells.size() ? &cells[place.Column] : nullptr;
}

/// False when the sum has to wait for the cell.
bool CellSums::Add(CellPlace place, int key, DecimalReal& sum) const {
    const TCellInfo* cell = CellAt(place);
    if (cell && cell->Waiting) return fSkipWaiting;
    if (cell) sum += NumberOf(*cell, key).value_or(0);
    return true;
}

}  // namespace tavolin
