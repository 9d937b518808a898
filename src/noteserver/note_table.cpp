#include "noteserver/note_table.h"

#include <algorithm>

#include "core/encoding.h"

namespace tavolin {
namespace {

/// Printouts draw a cell of these characters alone as a line.
constexpr char kRule = "–"_dk.front();
constexpr char kDoubleRule = '=';

}  // namespace

NoteTable::NoteTable(note_api::Language language, std::uint16_t flags)
    : fForeign(language == note_api::Language::Foreign), fFlags(flags), fTotalLabel(fForeign ? "Total" : "I alt") {}

NoteTable::Row NoteTable::FirstRow() const {
    Row row(2);
    if (!Has(note_api::kNoHeadings)) row = fForeign ? Row{"Text", "Amount"} : Row{"Tekst", "Beløb"_dk};
    row.front() += "#L#W70";
    row.back() += "#R#W30";
    return row;
}

void NoteTable::Add(const Note& note, bool negated, int year) {
    if (!fTerms.emplace(note.VarName, negated).second) return;

    const std::vector<Amount> shares = YearShares(note.Lines, year);
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const Amount amount = negated ? -shares[i] : shares[i];
        fTotal += amount;
        fWidestAmount = std::max(fWidestAmount, FormatAmount(amount).size());
        if (!Has(note_api::kTotalsOnly)) fRows.push_back({note.Lines[i].Text, FormatAmount(amount)});
    }
}

std::optional<NoteTable::Row> NoteTable::NextRow() {
    if (fRows.empty()) return Has(note_api::kSeparateTotals) ? std::nullopt : NextTotalRow();
    Row row = std::move(fRows.front());
    fRows.pop_front();
    return row;
}

std::optional<NoteTable::Row> NoteTable::NextTotalRow() {
    const std::vector<Row> rows = TotalRows();
    if (fTotalRowsGiven >= rows.size()) return std::nullopt;
    return rows[fTotalRowsGiven++];
}

std::vector<NoteTable::Row> NoteTable::TotalRows() const {
    if (fTerms.empty()) return {};
    const Row total{fTotalLabel, FormatAmount(fTotal)};
    const bool isGrandTotal = Has(note_api::kNoHeadings) && !Has(note_api::kTotalsOnly);
    if (!isGrandTotal) return {total};

    const std::size_t width = std::max(fWidestAmount, total.back().size());
    return {Row{"", std::string(width, kRule)}, total, Row{"", std::string(width, kDoubleRule)}};
}

}  // namespace tavolin
