#include "notes/column_info.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/text.h"

namespace tavolin {
namespace {

constexpr int kNumberWidth = 3;
/// Wider than any page, and small enough that a template's figures cannot overflow or exhaust memory.
constexpr int kMaxWidth = 100'000;

bool HasCode(std::string_view cell, std::string_view code) {
    return cell.find(code) != std::string_view::npos;
}

CellStyle StyleOf(std::string_view cell) {
    return {HasCode(cell, "#B"), HasCode(cell, "#I"), HasCode(cell, "#U"), HasCode(cell, "#D")};
}

std::string LineCodes(CellStyle style) {
    std::string codes;
    if (style.Bold) codes += "[B+";
    if (style.Italic) codes += "[I+";
    if (style.Underline) codes += "[U+";
    if (style.DoubleUnderline) codes += "[W+";
    return codes;
}

/// A text is cut only at the end of the line, so a long one overwrites its neighbours.
void PlaceText(std::string& line, const TColumnRecord& column, std::string_view text) {
    const int length = static_cast<int>(text.size());
    const int lastOfLine = static_cast<int>(line.size()) - 1;
    const int limit = column.RightAligned ? std::min(column.End, lastOfLine) : lastOfLine;
    const int first = std::max(0, column.RightAligned ? limit - length + 1 : column.Start);
    const int count = std::min(length, limit - first + 1);
    if (count > 0) std::copy_n(text.begin(), count, line.begin() + first);
}

}  // namespace

int ColumnCodeWidth(std::string_view cell) {
    constexpr std::string_view kWidthCode = "#W";
    const std::size_t code = cell.find(kWidthCode);
    if (code == std::string_view::npos) return 0;
    int width = 0;
    for (const char character : cell.substr(code + kWidthCode.size())) {
        if (!IsDigit(character)) break;
        width = std::min(width * 10 + (character - '0'), kMaxWidth);
    }
    return width;
}

void TColumnInfo::SetNote(TNoteInfo* note) {
    if (!fNote) fNote = note;
}

void TColumnInfo::DefineColumns(const NoteRow& headings, std::span<const ColumnPair> pairs) {
    fColumns.clear();
    if (fLayout.Numbering) fColumns.push_back({.Width = kNumberWidth, .RightAligned = true});

    bool allPlaced = true;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const std::string& cell = headings[i];
        TColumnRecord column{.RightAligned = HasCode(cell, "#R") && !HasCode(cell, "#L"), .Style = StyleOf(cell)};
        if (i < pairs.size() && pairs[i].Start >= 0 && pairs[i].Width >= 0) {
            column.Start = std::min(pairs[i].Start, kMaxWidth);
            column.Width = std::min(pairs[i].Width, kMaxWidth);
        } else {
            column.Width = ColumnCodeWidth(cell);
            allPlaced = false;
        }
        fColumns.push_back(column);
    }
    if (!allPlaced) DistributeWidths();
    CalcPositions();
}

void TColumnInfo::DistributeWidths() {
    const std::span columns = std::span(fColumns).subspan(FirstCellColumn());
    const std::int64_t room = fLayout.LineWidth - (fLayout.Numbering ? kNumberWidth : 0);
    std::int64_t total = 0;
    for (const TColumnRecord& column : columns) total += column.Width;

    const std::int64_t unsized = std::ranges::count(columns, 0, &TColumnRecord::Width);
    const std::int64_t share = unsized > 0 ? std::max<std::int64_t>(0, (room - total) / unsized) : 0;
    total += share * unsized;
    if (total <= 0 || room <= 0) return;
    for (TColumnRecord& column : columns) {
        column.Width = static_cast<int>((column.Width == 0 ? share : column.Width) * room / total);
    }
}

void TColumnInfo::CalcPositions() {
    int position = 0;
    for (TColumnRecord& column : fColumns) {
        if (column.Start < 0) column.Start = position;
        position += column.Width;
    }
    for (std::size_t i = 0; i + 1 < fColumns.size(); ++i) {
        const TColumnRecord& next = fColumns[i + 1];
        const bool wouldTouchNext = fColumns[i].RightAligned && !next.RightAligned;
        fColumns[i].End = next.Start - (wouldTouchNext ? 2 : 1);
    }
    if (!fColumns.empty()) fColumns.back().End = fColumns.back().Start + fColumns.back().Width - 1;
}

std::string TColumnInfo::StartLine() const {
    const std::string number = fNote && fLayout.Numbering ? std::to_string(fNote->Number) : "";
    if (fLayout.Tabs) return number.empty() ? number : '\t' + number;

    int totalWidth = 0;
    for (const TColumnRecord& column : fColumns) totalWidth = std::max(totalWidth, column.Start + column.Width);
    return PadRight(number.empty() ? number : PadLeft(number, kNumberWidth), totalWidth);
}

std::optional<std::string> TColumnInfo::FormatRow(const NoteRow& cells) {
    if (fColumns.empty()) return std::nullopt;

    std::string line = StartLine();
    for (std::size_t i = 0; i < cells.size() && FirstCellColumn() + i < fColumns.size(); ++i) {
        TColumnRecord& column = fColumns[FirstCellColumn() + i];
        std::string text = CellText(cells[i]);
        column.WidestText = std::max(column.WidestText, static_cast<int>(Trim(text).size()));

        const CellStyle ownStyle = StyleOf(cells[i]);
        text += LineCodes(ownStyle == CellStyle{} ? column.Style : ownStyle);
        if (fLayout.Tabs) {
            line += '\t' + text;
        } else {
            PlaceText(line, column, text);
        }
    }
    return line;
}

}  // namespace tavolin
