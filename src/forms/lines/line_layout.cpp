#include "forms/lines/line_layout.h"

#include <algorithm>

#include "core/drawing/canvas.h"
#include "core/text.h"
#include "forms/fields/field.h"
#include "forms/fields/field_painter.h"
#include "forms/fonts/fonts.h"
#include "forms/lines/text_runs.h"

namespace tavolin {
namespace {

constexpr std::string_view kSampleDigits = "01234567890123456789";
constexpr double kGapPerLineHeight = 0.17;
constexpr int kLeastCharacterWidth = 4;
/// The room after the last text of a row.
constexpr int kTrailingColumns = 3;

/// Leaves the item at the origin, with the size of its text in its columns.
void MeasureItem(TLineText& item, const TFonts& fonts, Canvas& canvas) {
    const auto span = static_cast<std::size_t>(item.EndColumn - item.StartColumn) + 1;
    std::string text = item.Text.substr(0, span);
    text = PadRight(text, item.Centre ? 1 : span);

    Size size;
    for (const TextRun& run : TextRuns(text, item.Changes, fonts.FontOf(item.Role))) {
        canvas.SetFont(run.RunFont);
        const Size extent = canvas.TextExtent(run.Text);
        size = {size.Width + extent.Width, std::max(size.Height, extent.Height)};
    }
    item.Pixels = {0, 0, size.Width, size.Height};
    item.TextWidth = size.Width;
    item.WidthPerColumn = static_cast<float>(size.Width) / static_cast<float>(span);
}

void MeasureRow(LineRow& row, ColumnGrid& grid, const TFonts& fonts, Canvas& canvas) {
    for (TTavoField* field : row.Fields) {
        const Size size = MeasureCells(*field, fonts, canvas);
        field->SetPixelRect({0, 0, size.Width, size.Height});
    }
    for (TLineText& item : row.Items) {
        MeasureItem(item, fonts, canvas);
        grid.Widen(item.StartColumn, item.EndColumn, item.WidthPerColumn);
        int right = item.TextWidth;
        for (TTavoField* field : item.Fields) {
            field->SetPixelRect(field->GetPixelRect().Moved(right + static_cast<int>(item.WidthPerColumn), 0));
            right = field->GetPixelRect().Right;
        }
    }
    for (const TTavoField* field : row.Fields) {
        if (field->Width() <= 0) continue;
        const Rect& place = field->GetPixelRect();
        const int first = field->Column() - 1;
        grid.Anchor(first, place.Left);
        grid.Anchor(first + field->Width(), place.Right);
        grid.Widen(first, first + field->Width() - 1,
                   static_cast<float>(place.Width()) / static_cast<float>(field->Width()));
    }
}

int RowHeight(LineRow& row, const ColumnGrid& grid, const TFonts& fonts, Canvas& canvas) {
    int height = 0;
    for (TLineText& item : row.Items) {
        if (item.Wrap && !item.Text.empty()) {
            canvas.SetFont(fonts.FontOf(item.Role));
            item.Pixels.Bottom = canvas.WrappedTextHeight(
                TrimRight(item.Text), grid.Position(item.EndColumn) - grid.Position(item.StartColumn));
        }
        height = std::max(height, item.Pixels.Height());
    }
    for (const TTavoField* field : row.Fields) height = std::max(height, field->GetPixelRect().Height());
    return height;
}

/// `next` is null for the last item of a row. The row's fields have been placed.
int RightEdge(const TLineText& item, const TLineText* next, const ColumnGrid& grid) {
    if (item.DrawnAs != Rule::None) return grid.Position(item.EndColumn + 1);
    if (item.Wrap) return grid.Position(item.EndColumn);

    const auto columnsFrom = [&](int x, int count) {
        return static_cast<int>(x + count * double{item.WidthPerColumn});
    };
    const int textEnd = grid.Position(item.StartColumn) + item.Indent + item.TextWidth;
    if (item.Fields.empty() && !next) {
        return columnsFrom(item.Centre ? grid.Position(item.EndColumn) : textEnd, kTrailingColumns);
    }
    const int neighbour = item.Fields.empty() ? grid.Position(next->StartColumn) : item.Fields[0]->GetPixelRect().Left;
    // A text that reaches its neighbour keeps its last character.
    return item.Filler ? columnsFrom(neighbour, -1) : std::max(columnsFrom(neighbour, -1), textEnd);
}

void PlaceRow(LineRow& row, const ColumnGrid& grid) {
    const auto inMiddle = [&](int left, int right, int height) {
        const int top = row.Top + (row.Height - height) / 2;
        return Rect{left, top, right, top + height};
    };
    for (TTavoField* field : row.Fields) {
        const int first = field->Column() - 1;
        field->SetPixelRect(
            inMiddle(grid.Position(first), grid.Position(first + field->Width()), field->GetPixelRect().Height()));
    }
    for (std::size_t index = 0; index < row.Items.size(); ++index) {
        TLineText& item = row.Items[index];
        const int left = grid.Position(item.StartColumn);
        item.Indent = item.Centre ? (grid.Position(item.EndColumn) - left - item.TextWidth) / 2 : 0;
        const TLineText* next = index + 1 < row.Items.size() ? &row.Items[index + 1] : nullptr;
        item.Pixels = inMiddle(left, RightEdge(item, next, grid), item.Pixels.Height());
    }
}

}  // namespace

ColumnGrid LayOutStretched(std::span<LineRow> rows, int columnCount, StyleRole baseRole, const TFonts& fonts,
                           Canvas& canvas) {
    canvas.SetFont(fonts.FontOf(baseRole));
    const Size sample = canvas.TextExtent(kSampleDigits);
    const auto gap = static_cast<int>(sample.Height * kGapPerLineHeight);
    const int characterWidth = std::max(kLeastCharacterWidth, sample.Width / static_cast<int>(kSampleDigits.size()));

    ColumnGrid grid(columnCount, static_cast<float>(characterWidth));
    for (LineRow& row : rows) MeasureRow(row, grid, fonts, canvas);
    grid.SpreadColumns();

    int y = 0;
    for (LineRow& row : rows) {
        row.Top = y;
        row.Height = RowHeight(row, grid, fonts, canvas);
        PlaceRow(row, grid);
        if (!row.Collapsed) y += row.Height + gap;
    }
    return grid;
}

void LayOutOnGrid(std::span<LineRow> rows, double lineHeight, double characterWidth, const TFonts& fonts,
                  Canvas& canvas) {
    const auto widthOf = [&](int columns) { return static_cast<int>(characterWidth * columns); };
    double y = 0;
    for (LineRow& row : rows) {
        row.Top = static_cast<int>(y);
        row.Height = static_cast<int>(lineHeight);
        const auto cells = [&](int first, int count) {
            return Rect{widthOf(first), row.Top, widthOf(first) + widthOf(count), row.Top + row.Height};
        };
        for (TTavoField* field : row.Fields) field->SetPixelRect(cells(field->Column() - 1, field->Width()));
        for (TLineText& item : row.Items) {
            const int span = item.EndColumn - item.StartColumn;
            if (item.Centre) {
                MeasureItem(item, fonts, canvas);
                item.Indent = (widthOf(span) - item.TextWidth) / 2;
            }
            const bool fillsColumns = item.Centre || item.DrawnAs != Rule::None;
            item.Pixels = cells(item.StartColumn, (fillsColumns ? span : static_cast<int>(item.Text.size())) + 1);
        }
        if (!row.Collapsed) y += lineHeight;
    }
}

}  // namespace tavolin
