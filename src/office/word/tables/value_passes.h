#pragma once

namespace tavolin {

struct FillContext;
struct TTableInfo;

/// Scans the table's cells, and again those that wait for others, until all have their values or the user cancels.
/// Raises for a faulty code and for cells that wait for each other.
void FindValues(TTableInfo& table, const FillContext& context);

}  // namespace tavolin
