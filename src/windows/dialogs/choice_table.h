#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavolin {

/// The choices of a field in the order in which they are shown, split into their columns.
class ChoiceTable {
public:
    enum class Order { Script, Sorted };

    struct Match {
        int Row = 0;
        /// The start of the field's text that the row's value accounts for.
        std::string Text;
    };

    ChoiceTable(std::span<const std::string> choices, Order order);

    int RowCount() const { return static_cast<int>(fLines.size()); }
    int ColumnCount() const { return static_cast<int>(fNumeric.size()); }
    const std::string& Line(int row) const { return fLines.at(row); }
    /// Trimmed; empty when the row lacks that column. Columns count from 0.
    std::string_view Cell(int row, int column) const;
    /// Whether the column holds nothing but digits, commas and points.
    bool IsNumeric(int column) const { return fNumeric.at(column); }
    std::size_t LongestLine() const;

    /// The first row whose value is the text, else the first whose value begins it, else row 0 with no text.
    /// `valueColumn` counts from 1.
    Match FindCurrent(std::string_view text, int valueColumn) const;
    /// The first of the rows that have the most leading characters in common with the text.
    int Search(std::string_view text) const;

private:
    std::vector<std::string> fLines;
    std::vector<bool> fNumeric;
};

}  // namespace tavolin
