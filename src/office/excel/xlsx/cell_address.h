#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavolin {

inline constexpr int kLastSheetRow = 1'048'576;
inline constexpr int kLastSheetColumn = 16'384;

/// A cell of a sheet. Rows and columns count from 1.
struct CellAddress {
    int Row = 1;
    int Column = 1;

    /// Reads "B7"; nothing for any other text and for a cell outside the sheet.
    static std::optional<CellAddress> Parse(std::string_view text);
    std::string Format() const;

    bool operator==(const CellAddress&) const = default;
};

/// A rectangle of cells, both corners included.
struct CellRange {
    CellAddress First;
    CellAddress Last;

    /// Reads "A1:B7" or a single cell.
    static std::optional<CellRange> Parse(std::string_view text);
    std::string Format() const;

    bool Contains(CellAddress cell) const;
    /// The smallest range that holds both this one and the cell.
    CellRange Including(CellAddress cell) const;
};

/// "A" for 1, "AA" for 27.
std::string ColumnName(int column);
/// These two read a whole text, and give nothing for what lies outside the sheet.
std::optional<int> ParseColumnName(std::string_view text);
std::optional<int> ParseRowNumber(std::string_view text);

}  // namespace tavolin
