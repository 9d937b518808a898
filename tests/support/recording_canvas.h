#pragma once

#include <string>
#include <vector>

#include "core/drawing/canvas.h"

namespace tavolin {

/// A canvas with simple metrics that remembers what is drawn on it, in logical units.
/// Every character is as wide as the font's size, and a line is twice as high.
class RecordingCanvas : public Canvas {
public:
    struct DrawnText {
        std::string Text;
        Rect Place;
        Font UsedFont;
    };

    std::vector<DrawnText> Texts;
    std::vector<Rect> Lines;      ///< From the top left to the bottom right corner.
    std::vector<int> LineWidths;  ///< The pen's, of each line.
    std::vector<Rect> Fills;
    Point Origin;
    double Scale = 1;

    int PixelsPerInch() const override { return 144; }
    void SetFont(const Font& font) override { fFont = font; }
    void SetPen(Color, int width) override { fPenWidth = width; }
    void SetOrigin(Point origin) override { Origin = origin; }
    void SetScale(double scale) override { Scale = scale; }

    Size TextExtent(std::string_view text) override {
        return {static_cast<int>(text.size()) * fFont.Size, 2 * fFont.Size};
    }
    int WrappedTextHeight(std::string_view text, int width) override {
        const Size extent = TextExtent(text);
        return width > 0 && extent.Width > width ? (extent.Width + width - 1) / width * extent.Height : extent.Height;
    }

    void TextOut(Point at, std::string_view text) override {
        const Size extent = TextExtent(text);
        Texts.push_back({std::string(text), {at.X, at.Y, at.X + extent.Width, at.Y + extent.Height}, fFont});
    }
    void TextRect(const Rect&, Point at, std::string_view text) override { TextOut(at, text); }
    void DrawTextInRect(const Rect& rect, std::string_view text, TextFormat format) override {
        const int spare = rect.Width() - TextWidth(text);
        const int indent = format.Align == TextAlign::Right ? spare : format.Align == TextAlign::Center ? spare / 2 : 0;
        Texts.push_back({std::string(text), {rect.Left + indent, rect.Top, rect.Right, rect.Bottom}, fFont});
    }
    void Line(Point from, Point to) override {
        Lines.push_back({from.X, from.Y, to.X, to.Y});
        LineWidths.push_back(fPenWidth);
    }
    void FillRect(const Rect& rect, Color) override { Fills.push_back(rect); }

private:
    Font fFont;
    int fPenWidth = 1;
};

}  // namespace tavolin
