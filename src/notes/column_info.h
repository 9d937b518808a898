#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notes/note_info.h"
#include "notes/note_row.h"

namespace tavolin {

/// A column's place as a J code's P option gives it. It applies when both values are 0 or more.
struct ColumnPair {
    int Start = -1;
    int Width = -1;
};

/// The styles that the codes "#B", "#I", "#U" and "#D" ask for.
struct CellStyle {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool DoubleUnderline = false;

    bool operator==(const CellStyle&) const = default;
};

/// One column. Positions count from 0, in the unit of the line width.
struct TColumnRecord {
    int Width = 0;
    int Start = -1;
    /// The position of the column's last character.
    int End = -1;
    /// The length of the longest trimmed cell text formatted so far.
    int WidestText = 0;
    bool RightAligned = false;
    /// The style of the cells that have no style codes of their own.
    CellStyle Style;
};

/// The lines that a table is laid out for.
struct LineLayout {
    /// In characters for text lines, in device units for a painted note.
    int LineWidth = 60;
    /// Column 0 is an extra one, for the note number.
    bool Numbering = false;
    /// Each cell follows a TAB, instead of standing at its position in a line of blanks.
    bool Tabs = false;
};

/// The number after the first "#W" of a cell; 0 without one.
int ColumnCodeWidth(std::string_view cell);

/// The column layout of one table: note tables, note lines and the lists of J codes.
class TColumnInfo {
public:
    explicit TColumnInfo(LineLayout layout) : fLayout(layout) {}

    /// The note that the table's lines carry, or null. It is not owned.
    TNoteInfo* Note() const { return fNote; }
    /// Attaches the note, unless one is attached already.
    void SetNote(TNoteInfo* note);

    const std::vector<TColumnRecord>& Columns() const { return fColumns; }

    /// Replaces the columns by one for each cell, read from its codes: "#R", "#L", the style codes
    /// and "#W" with a width. Cells without a pair share the line width in proportion.
    void DefineColumns(const NoteRow& headings, std::span<const ColumnPair> pairs = {});

    /// The output line for a row, or nothing while there are no columns. The caller adds it to its
    /// output; a TAB line needs this layout attached to it.
    std::optional<std::string> FormatRow(const NoteRow& cells);

private:
    void DistributeWidths();
    void CalcPositions();
    std::string StartLine() const;
    std::size_t FirstCellColumn() const { return fLayout.Numbering ? 1 : 0; }

    LineLayout fLayout;
    TNoteInfo* fNote = nullptr;
    std::vector<TColumnRecord> fColumns;
};

}  // namespace tavolin
