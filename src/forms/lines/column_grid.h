#pragma once

#include <vector>

namespace tavolin {

/// The pixel positions of a form's character columns. Columns outside the form count as the nearest one.
class ColumnGrid {
public:
    ColumnGrid(int count, float width);

    /// Makes the columns from `first` to `last` at least that wide.
    void Widen(int first, int last, float width);
    /// Marks a column at which a field begins or ends, and which must lie at `position` or further right.
    void Anchor(int column, int position);
    /// Gives every column its position: evenly from one anchor to the next, or evenly throughout without any.
    void SpreadColumns();

    int Position(int column) const { return fPositions[Index(column)]; }
    float Width(int column) const { return fWidths[Index(column)]; }

private:
    std::size_t Index(int column) const;
    void Spread(std::size_t from, std::size_t to, double step);

    std::vector<int> fPositions;
    std::vector<float> fWidths;
};

}  // namespace tavolin
