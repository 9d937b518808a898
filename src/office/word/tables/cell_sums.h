#pragma once

#include <optional>
#include <string_view>

#include "core/decimal_rounding.h"
#include "office/word/tables/table_info.h"

namespace tavolin {

struct CellPlace {
    std::size_t Row = 0;
    std::size_t Column = 0;
};

/// The sums that the cell at one place can ask for. Each adds the values of one document, named by its key, and gives
/// nothing while it has to wait for another cell. A sum keeps how far it may lie from the decimal that its cells add
/// up to.
class CellSums {
public:
    /// With `skipWaiting`, the sums above and to the left leave out the cells that they would wait for.
    CellSums(const TTableInfo& table, CellPlace place, bool skipWaiting, const PrintoutStatus& status)
        : fTable(table), fPlace(place), fSkipWaiting(skipWaiting), fStatus(status) {}

    /// "#E": takes one reference, "column.row", off the text. A cell that is no number is waited for in vain.
    std::optional<DecimalReal> Reference(std::string_view& text, int key) const;
    /// "#A": takes references with ";" between them.
    std::optional<DecimalReal> References(std::string_view& text, int key) const;
    /// "#C" and "#R". They leave out the cells that are no numbers.
    std::optional<DecimalReal> Above(int key) const;
    std::optional<DecimalReal> ToTheLeft(int key) const;

private:
    CellPlace ReadPlace(std::string_view& text) const;
    const TCellInfo* CellAt(CellPlace place) const;
    bool Add(CellPlace place, int key, DecimalReal& sum) const;

    const TTableInfo& fTable;
    CellPlace fPlace;
    bool fSkipWaiting;
    const PrintoutStatus& fStatus;
};

}  // namespace tavolin
