#include "forms/fonts/program_font.h"

#include <algorithm>
#include <string_view>

#include "core/drawing/canvas.h"

namespace tavolin {
namespace {

constexpr std::string_view kDigits = "1234567890";
/// The room between lines, as a share of the text's height.
constexpr double kLineSpacing = 1.07;

}  // namespace

TTavoFont::TTavoFont(std::string faceName, int pointSize) {
    fFont.Name = std::move(faceName);
    SetPointSize(pointSize);
}

void TTavoFont::SetPointSize(int points) {
    fPointSize = std::max(1, points);
    fFont.Size = fPointSize;
}

bool TTavoFont::ITavoFont(Canvas* canvas) {
    if (canvas) {
        fFont.Size = fPointSize;
        canvas->SetFont(fFont);
        const Size digits = canvas->TextExtent(kDigits);
        fTextHeight = std::max(1, digits.Height);
        fLineHeight = std::max(1, static_cast<int>(digits.Height * kLineSpacing));
        fDigitWidth = std::max(1, digits.Width / static_cast<int>(kDigits.size()));
        fHeightPerPoint = std::max(1, digits.Height / fFont.Size);
    }
    MakeDrawingTools();
    return true;
}

void TTavoFont::MakeDrawingTools() {
    fOutlinePen = Pen{Color::FromSystem(SystemColor::WindowText), fHeightPerPoint};
    fBackgroundPen = Pen{Color::FromSystem(SystemColor::Window), fHeightPerPoint};
    fHasPatternBrush = true;
}

int TTavoFont::LineMiddle(int line) const {
    return LineTop(line) + static_cast<int>(fLineHeight * 0.5);
}

Rect TTavoFont::CellRect(const Rect& cells) const {
    return {(cells.Left - 1) * fDigitWidth, LineTop(cells.Top), (cells.Right - 1) * fDigitWidth, LineTop(cells.Bottom)};
}

}  // namespace tavolin
