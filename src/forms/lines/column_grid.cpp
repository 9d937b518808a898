#include "forms/lines/column_grid.h"

#include <algorithm>
#include <numeric>

namespace tavolin {

ColumnGrid::ColumnGrid(int count, float width) : fPositions(count), fWidths(count, width) {}

std::size_t ColumnGrid::Index(int column) const {
    return std::clamp(column, 0, static_cast<int>(fPositions.size()) - 1);
}

void ColumnGrid::Widen(int first, int last, float width) {
    for (std::size_t column = Index(first); column <= Index(last); ++column) {
        fWidths[column] = std::max(fWidths[column], width);
    }
}

void ColumnGrid::Anchor(int column, int position) {
    if (column > 0) fPositions[Index(column)] = std::max(Position(column), position);
}

void ColumnGrid::Spread(std::size_t from, std::size_t to, double step) {
    for (std::size_t column = from + 1; column <= to; ++column) {
        fPositions[column] = static_cast<int>(fPositions[from] + step * static_cast<double>(column - from));
    }
}

void ColumnGrid::SpreadColumns() {
    std::size_t previous = 0;
    for (std::size_t column = 1; column < fPositions.size(); ++column) {
        const int anchor = fPositions[column];
        if (anchor == 0) continue;
        // An anchor gives way to the columns before it, or the fields of one row could land on one another.
        const auto count = static_cast<double>(column - previous);
        const double needed = std::accumulate(&fWidths[previous] + 1, &fWidths[column] + 1, 0.0);
        Spread(previous, column, std::max<double>(anchor - fPositions[previous], needed) / count);
        fPositions[column] = std::max(fPositions[column], anchor);
        previous = column;
    }
    const double mean = fPositions[previous] / static_cast<double>(previous + 1);
    Spread(previous, fPositions.size() - 1, mean > 0 ? mean : fWidths.front());
}

}  // namespace tavolin
