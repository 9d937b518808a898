#pragma once

#include "office/word/tables/cell_sums.h"

namespace tavolin {

struct FillContext;

enum class ScanResult {
    Done,
    /// A "#C" or "#R" waits, and could do without the cells that it waits for.
    SumWaits,
    /// An "#A" or "#E" waits.
    ReferenceWaits,
};

/// Reads the codes of a cell from its start, whatever an earlier scan found, and records them in the cell, its table
/// and the context. With `skipWaiting`, "#C" and "#R" leave out the cells that they would wait for.
ScanResult ScanCell(TTableInfo& table, CellPlace place, bool skipWaiting, const FillContext& context);

}  // namespace tavolin
