#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "notes/note_server_api.h"
#include "noteserver/note.h"

namespace tavolin {

/// One walk over a printed table: the amount lines of one or more notes, and their total.
class NoteTable {
public:
    using Row = std::vector<std::string>;

    /// The flags are those of `note_api::GetFirstNoteRow`.
    NoteTable(note_api::Language language, std::uint16_t flags);

    /// The headings with their column codes.
    Row FirstRow() const;

    /// Adds a note's share of the year to the rows and the total. A note that is named again, as its companion for
    /// instance, adds nothing. With the other sign it is another term.
    void Add(const Note& note, bool negated, int year);
    void SetTotalLabel(std::string_view label) { fTotalLabel = label; }

    /// The lines, and then the total unless that was asked for separately.
    std::optional<Row> NextRow();
    std::optional<Row> NextTotalRow();

private:
    bool Has(std::uint16_t flag) const { return (fFlags & flag) != 0; }
    std::vector<Row> TotalRows() const;

    bool fForeign;
    std::uint16_t fFlags;
    std::string fTotalLabel;
    std::set<std::pair<std::string, bool>> fTerms;
    std::deque<Row> fRows;
    Amount fTotal = 0;
    std::size_t fWidestAmount = 0;
    std::size_t fTotalRowsGiven = 0;
};

}  // namespace tavolin
