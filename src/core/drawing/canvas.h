#pragma once

#include <string_view>

#include "core/drawing/color.h"
#include "core/drawing/font.h"
#include "core/drawing/geometry.h"

namespace tavolin {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    TextAlign Align = TextAlign::Left;
    bool WordBreak = false;
};

/// A surface to measure and draw on: a window or a printer's page. Lengths are logical units, which are the device's
/// pixels until a scale is set. Text is drawn in the current font and its colour, without a background.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int PixelsPerInch() const = 0;

    virtual void SetFont(const Font& font) = 0;
    virtual void SetPen(Color color, int width) = 0;
    /// The logical point that lies at the device's top left corner.
    virtual void SetOrigin(Point origin) = 0;
    /// Logical units per device pixel: a scale of 2 halves everything that is drawn.
    virtual void SetScale(double scale) = 0;

    /// The width of one line of text, and the font's line height.
    virtual Size TextExtent(std::string_view text) = 0;
    /// The height of a text that is broken at its line ends and between words to fit the width.
    virtual int WrappedTextHeight(std::string_view text, int width) = 0;

    /// Draws one line with its top left corner at a point.
    virtual void TextOut(Point at, std::string_view text) = 0;
    /// As `TextOut`, clipped to a rectangle.
    virtual void TextRect(const Rect& clip, Point at, std::string_view text) = 0;
    /// Draws a text of one or more lines from the top of a rectangle, clipped to it.
    virtual void DrawTextInRect(const Rect& rect, std::string_view text, TextFormat format) = 0;

    /// Draws with the pen.
    virtual void Line(Point from, Point to) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;

    int TextWidth(std::string_view text) { return TextExtent(text).Width; }
    int TextHeight(std::string_view text) { return TextExtent(text).Height; }

    void DrawLine(int x1, int x2, int y) { Line({x1, y}, {x2, y}); }
    /// Two lines around `y`, as far apart as suits a row of the given height.
    void DrawDoubleLine(int x1, int x2, int y, int height) {
        const auto distance = static_cast<int>(height * 0.08);
        DrawLine(x1, x2, y - distance);
        DrawLine(x1, x2, y + distance);
    }
};

}  // namespace tavolin
