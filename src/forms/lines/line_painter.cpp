#include "forms/lines/line_painter.h"

#include <algorithm>
#include <ranges>

#include "core/drawing/canvas.h"
#include "core/text.h"
#include "forms/fields/field_painter.h"
#include "forms/fonts/fonts.h"
#include "forms/fonts/program_font.h"
#include "forms/lines/line_list.h"
#include "forms/lines/text_runs.h"

namespace tavolin {
namespace {

constexpr std::size_t kFillerLength = 112;
constexpr float kPointsPerPenWidth = 15;

/// As thick as suits the role's font, and on the screen at least as thick as the outline pen.
void SelectPen(const TFonts& fonts, StyleRole role, Canvas& canvas, float scale, const Pen* outline = nullptr) {
    const int width =
        std::max(1, static_cast<int>(static_cast<float>(fonts.FontOf(role).Size) * scale / kPointsPerPenWidth));
    if (outline) return canvas.SetPen(outline->Colour, std::max(width, outline->Width));
    canvas.SetPen(fonts.IsPrint() ? kBlack : Color::FromSystem(SystemColor::WindowText), width);
}

void PaintRuns(const TLineText& item, const Font& font, Canvas& canvas, Rect place) {
    const std::string text = item.Filler ? item.Text + std::string(kFillerLength, '.') : item.Text;
    for (const TextRun& run : TextRuns(text, item.Changes, font)) {
        canvas.SetFont(run.RunFont);
        canvas.TextRect(place, {place.Left, place.Top}, run.Text);
        const int end = std::min(place.Left + canvas.TextWidth(run.Text), place.Right);
        if (run.DoubleUnderline) canvas.DrawDoubleLine(place.Left, end, place.Bottom, place.Height());
        place.Left = end;
    }
}

void PaintItem(const TLineText& item, const TFonts& fonts, Canvas& canvas, Point offset, float scale,
               const Pen* outline = nullptr) {
    if (item.Text.empty() && item.DrawnAs == Rule::None) return;
    Rect place = item.Pixels.Moved(offset.X, offset.Y);
    place.Left += item.Indent;
    SelectPen(fonts, item.Role, canvas, scale, outline);
    if (item.DrawnAs == Rule::Double) {
        canvas.DrawDoubleLine(place.Left, place.Right, place.Top, place.Height());
    } else if (item.DrawnAs == Rule::Single) {
        canvas.DrawLine(place.Left, place.Right, (place.Top + place.Bottom) / 2);
    } else if (item.Wrap) {
        canvas.SetFont(fonts.FontOf(item.Role));
        canvas.DrawTextInRect(place, TrimRight(item.Text), {.WordBreak = true});
    } else {
        PaintRuns(item, fonts.FontOf(item.Role), canvas, place);
    }
}

void PrintRow(const LineRow& row, const TFonts& fonts, Canvas& canvas, const Sheet& sheet) {
    for (const TLineText& item : row.Items | std::views::reverse) {
        PaintItem(item, fonts, canvas, sheet.Offset, sheet.Scale);
    }
    SelectPen(fonts, StyleRole::DEF, canvas, sheet.Scale);
    for (TTavoField* field : row.Fields) DrawOnCanvas(*field, fonts, canvas, sheet.Offset);
}

/// From the top of a row to the top of the one so many rows further down.
int HeightOfRows(const std::vector<LineRow>& rows, std::size_t first, std::size_t count) {
    const int end = first + count < rows.size() ? rows[first + count].Top : rows.back().Top + rows.back().Height;
    return end - rows[first].Top;
}

/// The height that must be left on a sheet for a row to go on it: for a row of a table, that of the table's rest.
int NeededHeight(const std::vector<LineRow>& rows, std::size_t index, int sheetHeight) {
    const int ownHeight = HeightOfRows(rows, index, 1);
    if (rows[index].KeepCount <= 1) return ownHeight;

    std::size_t first = index;
    while (first > 0 && rows[first - 1].KeepCount == rows[first].KeepCount + 1) --first;
    std::size_t end = index + rows[index].KeepCount;
    // The years' layouts may count on the last row being left out when a suppressed line follows.
    if (end < rows.size() && rows[end].Collapsed) --end;
    // A table that no sheet can hold fills its sheets row by row.
    return HeightOfRows(rows, first, end - first) < sheetHeight ? HeightOfRows(rows, index, end - index) : ownHeight;
}

bool IsPrinted(const LineRow& row) {
    const auto shows = [](const TLineText& item) { return !item.Text.empty() || item.DrawnAs != Rule::None; };
    return !row.Collapsed && (!row.Fields.empty() || std::ranges::any_of(row.Items, shows));
}

}  // namespace

void PaintAll(const TLineList& lines, const TFonts& fonts, Canvas& canvas, const Rect& clip, const Pen* outline) {
    for (const LineRow& row : lines.Rows()) {
        // Double lines reach a little into the neighbouring rows.
        const int reach = row.Height / 2;
        const Rect near{clip.Left, clip.Top - reach, clip.Right, clip.Bottom + reach};
        for (const TLineText& item : row.Items | std::views::reverse) {
            if (item.Pixels.Intersects(near)) PaintItem(item, fonts, canvas, {}, 1, outline);
        }
    }
}

int FirstRowOfLine(const TLineList& lines, int sourceLine) {
    const std::vector<LineRow>& rows = lines.Rows();
    return static_cast<int>(std::ranges::lower_bound(rows, sourceLine, {}, &LineRow::SourceLine) - rows.begin());
}

bool HasMoreToPrint(const TLineList& lines, int row) {
    return std::ranges::any_of(lines.Rows() | std::views::drop(row), IsPrinted);
}

int PaintLines(const TLineList& lines, const TFonts& fonts, Canvas& canvas, const Sheet& sheet) {
    const std::vector<LineRow>& rows = lines.Rows();
    int space = sheet.Space;
    auto index = static_cast<std::size_t>(sheet.FirstRow);
    bool pastLastLine = false;
    while (index < rows.size() && !pastLastLine) {
        const LineRow& row = rows[index];
        pastLastLine = row.SourceLine > sheet.LastLine;
        if (row.Collapsed) {
            ++index;
            continue;
        }
        const int needed = NeededHeight(rows, index, sheet.Space);
        if (needed > space && needed < sheet.Space) break;

        PrintRow(row, fonts, canvas, sheet);
        space -= HeightOfRows(rows, index++, 1);
        if (space <= 0 || space < needed) break;
    }
    return static_cast<int>(index);
}

}  // namespace tavolin
