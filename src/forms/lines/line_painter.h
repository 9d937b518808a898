#pragma once

#include <limits>

#include "core/drawing/geometry.h"

namespace tavolin {

class Canvas;
class TFonts;
class TLineList;
struct Pen;

/// Paints the texts and rules that meet `clip`, which is in the layout's own coordinates. The background and the
/// fields are the window's. With an `outline` pen, such as the program font's, which follows the screen's resolution,
/// the rules take its colour and at least its width.
void PaintAll(const TLineList& lines, const TFonts& fonts, Canvas& canvas, const Rect& clip,
              const Pen* outline = nullptr);

inline constexpr int kNoLastLine = std::numeric_limits<int>::max();

/// The part of a form that goes on one sheet.
struct Sheet {
    /// From 0.
    int FirstRow = 0;
    /// A line of the script's form. One row after it is still printed, which the years' layouts may count on.
    int LastLine = kNoLastLine;
    /// The height that there is for rows.
    int Space = 0;
    /// Added to the layout's coordinates. The caller's origin takes the top of the first row off again.
    Point Offset;
    /// Device pixels per point, for the thickness of rules.
    float Scale = 1;
};

/// The first row of a line of the script's form, or of a later one; `RowCount` when there is none.
int FirstRowOfLine(const TLineList& lines, int sourceLine);
/// Whether any text, rule or field is printed from this row on.
bool HasMoreToPrint(const TLineList& lines, int row);

/// Prints rows with their fields until the space is used, keeping the rows of a table together.
/// Gives the first row of the next sheet, which is a later one as long as there are rows up to `LastLine`.
int PaintLines(const TLineList& lines, const TFonts& fonts, Canvas& canvas, const Sheet& sheet);

}  // namespace tavolin
