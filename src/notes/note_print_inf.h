#pragma once

#include <string>
#include <vector>

#include "core/drawing/canvas.h"
#include "notes/column_info.h"
#include "notes/note_info.h"
#include "notes/note_server_api.h"

namespace tavolin {

class TNoteHandler;

/// The fonts of a printed note, out of the print font set.
struct NoteFonts {
    Font Caption;  ///< HL2
    Font Text;     ///< KB1
    Font Heading;  ///< CH1
    Font Row;      ///< DEF
    Font Total;    ///< TOT
};

/// One row of a printed note's table.
struct TNoteLineInf {
    NoteRow Cells;  ///< Without their codes.
    int Height = 0;
};

/// A note as it is printed: its caption, its text and its table. It is loaded, measured and then painted.
/// Lengths are in the units of the canvas.
class TNotePrintInf : public TNoteInfo {
public:
    explicit TNotePrintInf(TNoteInfo note) : TNoteInfo(std::move(note)) {}

    /// Fetches the text and the table, which are to be laid out within the line width.
    void LoadNotes(TNoteHandler& handler, note_api::Language language, int lineWidth);
    void Calculate(const NoteFonts& fonts, Canvas& canvas);
    void Paint(const NoteFonts& fonts, Canvas& canvas, Point topLeft) const;

    /// The line width, or the table's width when the table does not fit in it.
    int Width() const { return fWidth; }
    int Height() const { return fTextHeight + fTableHeight + 2 * (fCaptionHeight + fLineHeight); }

    /// The widths in which the columns are painted. A printout may change them so that its notes line up.
    std::vector<int>& ColumnWidths() { return fColumnWidths; }

private:
    std::string Caption() const;
    const Font& RowFont(const NoteFonts& fonts, std::size_t row) const;
    TColumnRecord Column(std::size_t index) const;
    void MeasureTable(const NoteFonts& fonts, Canvas& canvas);
    void FitColumns();
    void PaintRow(const TNoteLineInf& row, Canvas& canvas, Point topLeft) const;

    std::string fText;
    std::vector<TNoteLineInf> fRows;
    std::vector<TColumnRecord> fColumns;
    std::vector<int> fColumnWidths;
    int fWidth = 0;
    int fCaptionHeight = 0;
    int fLineHeight = 0;
    int fTextHeight = 0;
    int fTableHeight = 0;
};

}  // namespace tavolin
