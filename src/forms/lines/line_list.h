#pragma once

#include <vector>

#include "forms/lines/line_text.h"

namespace tavolin {

class Canvas;
class TFonts;
class TTavoForm;

/// The rows of a form and their layout, which also places the fields. Row r holds the fields of line r + 1.
/// The texts are decoded once: no refresh changes a row. line_painter.h draws them.
class TLineList {
public:
    /// Decodes the form's lines. Raises when a J code is faulty.
    explicit TLineList(TTavoForm& form);

    /// Stretches the columns until all texts and fields fit in the fonts of the set: for a window or a printer.
    void Calculate(const TFonts& fonts, Canvas& canvas);
    /// Lays the rows on a fixed grid, for a form that is printed over a background. It needs no `Calculate` first.
    void CalculatePrint(const TFonts& fonts, Canvas& canvas, double lineHeight, double characterWidth);
    /// After `Calculate`: moves everything `indent` to the right, and to the middle of a status line of that height.
    void CentreVertically(int height, int indent);
    /// Goes back to the layout of a copy that was made earlier. The fields stay where they are.
    void RestoreLayout(TLineList copy);

    const std::vector<LineRow>& Rows() const { return fRows; }
    int RowCount() const { return static_cast<int>(fRows.size()); }
    int ColumnCount() const { return fColumnCount; }
    int FirstColumnWidth() const { return fFirstColumnWidth; }
    /// In pixels, with a margin on the screen.
    Size Extent() const { return fExtent; }
    /// The lowest edge of a field or a text.
    int ContentHeight() const { return fContentHeight; }

private:
    /// A suppressed line is printed all the same when one of its fields has a note.
    void ShowRowsWithNotes();
    void CalculateExtent(int margin);

    TTavoForm& fForm;
    std::vector<LineRow> fRows;
    int fColumnCount = 0;
    int fFirstColumnWidth = 0;
    Size fExtent;
    int fContentHeight = 0;
};

}  // namespace tavolin
