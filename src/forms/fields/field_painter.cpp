#include "forms/fields/field_painter.h"

#include "core/drawing/canvas.h"
#include "eval/shorten_dates.h"
#include "forms/fields/field_text.h"
#include "forms/fonts/fonts.h"
#include "forms/form.h"

namespace tavolin {
namespace {

/// A note number takes these cells of the field: three for its digits and one of space.
constexpr int kNoteCells = 4;
constexpr double kNoteFontScale = 0.7;
constexpr int kLargestBoldNoteFont = 6;
constexpr double kExtraWidthPerPoint = 0.7;

StyleRole PrintRole(const TTavoField& field) {
    return field.Form().Kind() == FormKind::Status ? kCanvasFontRole : StyleRole::DEF;
}

void DrawRule(Canvas& canvas, Rule rule, int left, int right, int y, int height) {
    if (rule == Rule::Single) canvas.DrawLine(left, right, y);
    if (rule == Rule::Double) canvas.DrawDoubleLine(left, right, y, height);
}

/// Gives the x at which the text ends.
int DrawValue(TTavoField& field, Canvas& canvas, const Rect& place, int dateWidth, int reserved) {
    const std::string text =
        FormatDisplay(ShortenDates(field.GetValueText(), dateWidth), field.Format(),
                      {.Width = field.Width(), .NegSign = field.Form().ScreenFonts().NegSign, .Reserved = reserved});
    const int width = canvas.TextWidth(text);
    const int left = field.IsNumeric() ? place.Right - width : place.Left;
    if (!text.empty()) canvas.TextRect(place, {left, place.Top}, text);
    return left + width;
}

/// A screen form has its note numbers small, after the value.
void DrawEntryField(TTavoField& field, Font font, Canvas& canvas, const Rect& place) {
    const int end = DrawValue(field, canvas, place, field.Width(), field.NoteNumber() != 0 ? kNoteCells : 0);
    if (field.NoteNumber() == 0) return;
    font.Size = static_cast<int>(font.Size * kNoteFontScale);
    font.Bold |= font.Size <= kLargestBoldNoteFont;
    canvas.SetFont(font);
    canvas.TextOut({end, place.Top}, " " + std::to_string(field.NoteNumber()));
}

/// A print form has them in the field's first cells.
void DrawNoteField(TTavoField& field, Canvas& canvas, Rect place) {
    const int reserved = field.NoteNumber() != 0 && field.Width() > kNoteCells ? kNoteCells : 0;
    if (reserved != 0) {
        const double cell = static_cast<double>(place.Width()) / field.Width();
        const Rect box{place.Left, place.Top, place.Left + static_cast<int>(cell * (kNoteCells - 1)), place.Bottom};
        canvas.DrawTextInRect(box, std::to_string(field.NoteNumber()), {.Align = TextAlign::Right});
        place.Left += static_cast<int>(cell * kNoteCells);
    }
    DrawValue(field, canvas, place, field.Width() - reserved, reserved);
}

void DrawCell(TTavoField& field, const Fragment& cell, Canvas& canvas, const Rect& place) {
    if (cell.DrawnAs == Rule::None) DrawValue(field, canvas, place, cell.Width, 0);
    DrawRule(canvas, cell.DrawnAs, place.Left, place.Right, place.Top + place.Height() / 2, place.Height());

    const int length = cell.Width > 0 ? cell.UnderlineLength * place.Width() / cell.Width : 0;
    const int left = field.IsNumeric() ? place.Right - length : place.Left;
    DrawRule(canvas, cell.Underline, left, left + length, place.Bottom, place.Height());
}

}  // namespace

Size MeasureCells(const TTavoField& field, const TFonts& fonts, Canvas& canvas) {
    const Font& font = fonts.FontOf(PrintRole(field));
    canvas.SetFont(font);
    // Letters may be wider than digits, and italics lean over their cell.
    const int cells = field.Width() + (field.IsNumeric() && !font.Italic ? 0 : 1);
    const Size extent = canvas.TextExtent(std::string(std::max(cells, 1), '0'));
    return {extent.Width + static_cast<int>(font.Size * kExtraWidthPerPoint), extent.Height};
}

void DrawOnCanvas(TTavoField& field, const TFonts& fonts, Canvas& canvas, Point offset) {
    const Rect place = field.GetPixelRect().Moved(offset.X, offset.Y);
    const Font font = field.FontIn(fonts, PrintRole(field));
    canvas.SetFont(font);
    if (field.Cell()) {
        DrawCell(field, *field.Cell(), canvas, place);
    } else if (field.Form().Kind() == FormKind::Print) {
        DrawNoteField(field, canvas, place);
    } else {
        DrawEntryField(field, font, canvas, place);
    }
}

}  // namespace tavolin
