#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/drawing/color.h"
#include "core/drawing/font.h"
#include "core/drawing/geometry.h"

namespace tavolin {

class Canvas;

/// What a canvas draws lines with.
struct Pen {
    Color Colour;
    int Width = 1;

    bool operator==(const Pen&) const = default;
};

/// The document's own font, measured on the screen: the width of a digit and the height of a line, by which a form's
/// character cells become pixels, and the tools that screen forms draw their fields' outlines and markers with.
/// Until it is measured every metric is 0 and it has no tools.
class TTavoFont {
public:
    /// The rows of the 8 by 8 checkerboard of the brush that marks fields: each bit is a pixel, the highest the first.
    static constexpr std::array<std::uint8_t, 8> kPatternRows = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

    TTavoFont(std::string faceName, int pointSize);

    const Font& GetFont() const { return fFont; }
    /// At least 1.
    void SetPointSize(int points);

    /// Measures the font on the canvas at its present resolution, and makes the drawing tools. Without a canvas it
    /// makes the tools only.
    bool ITavoFont(Canvas* canvas);

    int PointSize() const { return fPointSize; }
    int DigitWidth() const { return fDigitWidth; }
    int TextHeight() const { return fTextHeight; }
    int LineHeight() const { return fLineHeight; }
    int HeightPerPoint() const { return fHeightPerPoint; }

    /// Lines count from 1.
    int LineTop(int line) const { return (line - 1) * fLineHeight; }
    /// Line 1 until the font is measured.
    int LineAt(int y) const { return fLineHeight > 0 ? y / fLineHeight + 1 : 1; }
    int LinesHeight(int lines) const { return lines * fLineHeight; }
    int LineMiddle(int line) const;
    /// From the first column and line to the last ones, all from 1, in pixels from the top left corner of cell 1, 1.
    /// Screen windows do not take their size from it: their rows and columns are laid out in the fonts of the style
    /// roles, so cells of this one font would cut a form off or leave blank room beside it.
    Rect CellRect(const Rect& cells) const;

    /// In the window's text colour, as wide as a point is high.
    const std::optional<Pen>& OutlinePen() const { return fOutlinePen; }
    /// The same in the window's background colour.
    const std::optional<Pen>& BackgroundPen() const { return fBackgroundPen; }
    /// Whether the brush of `kPatternRows` has been made.
    bool HasPatternBrush() const { return fHasPatternBrush; }

private:
    void MakeDrawingTools();

    Font fFont;
    int fPointSize = 1;
    int fDigitWidth = 0;
    int fTextHeight = 0;
    int fLineHeight = 0;
    int fHeightPerPoint = 0;
    std::optional<Pen> fOutlinePen;
    std::optional<Pen> fBackgroundPen;
    bool fHasPatternBrush = false;
};

}  // namespace tavolin
