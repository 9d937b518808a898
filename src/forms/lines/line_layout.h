#pragma once

#include <span>

#include "forms/lines/column_grid.h"
#include "forms/lines/line_text.h"

namespace tavolin {

class Canvas;
class TFonts;

// The two ways to give rows, items and fields their pixels. A collapsed row takes no height.

/// Every column gets the width, and every row the height, that its contents need. The font of `baseRole` gives the
/// least width of a column and the gap between rows.
ColumnGrid LayOutStretched(std::span<LineRow> rows, int columnCount, StyleRole baseRole, const TFonts& fonts,
                           Canvas& canvas);

void LayOutOnGrid(std::span<LineRow> rows, double lineHeight, double characterWidth, const TFonts& fonts,
                  Canvas& canvas);

}  // namespace tavolin
