#include "notes/note_print_inf.h"

#include <algorithm>
#include <numeric>

#include "core/text.h"
#include "notes/note_handler.h"

namespace tavolin {
namespace {

int WithLeading(int height) {
    constexpr int kLinePercent = 117;
    return height * kLinePercent / 100;
}

int ColumnGap(const Font& font, Canvas& canvas) {
    constexpr std::string_view kDigits = "0123456789";
    canvas.SetFont(font);
    return canvas.TextWidth(kDigits) / static_cast<int>(kDigits.size());
}

/// What each column keeps of its spare width once the columns that lack width have taken theirs, in proportion.
std::vector<int> SpareLeft(const std::vector<int>& spare, int surplus) {
    std::vector<int> left;
    for (const int offered : spare) {
        int kept = std::max(0, offered);
        for (const int other : spare) {
            if (other >= 0 || kept == 0) continue;
            const float share = static_cast<float>(-other) / static_cast<float>(surplus);
            kept -= std::min(kept, static_cast<int>(share * static_cast<float>(offered)));
        }
        left.push_back(kept);
    }
    return left;
}

}  // namespace

void TNotePrintInf::LoadNotes(TNoteHandler& handler, note_api::Language language, int lineWidth) {
    fWidth = lineWidth;
    fText = handler.GetNoteTextStr(VarName, language);
    fRows.clear();

    std::optional<NoteRow> row = handler.GetFirstNoteRowList(VarName, language, 0);
    if (!IsDataRow(*row)) return;
    TColumnInfo layout({.LineWidth = lineWidth});
    layout.DefineColumns(*row);
    fColumns = layout.Columns();
    for (; row; row = handler.GetNextNoteRowList()) {
        std::ranges::transform(*row, row->begin(), CellText);
        fRows.push_back({std::move(*row)});
    }
}

void TNotePrintInf::Calculate(const NoteFonts& fonts, Canvas& canvas) {
    canvas.SetFont(fonts.Caption);
    fCaptionHeight = WithLeading(canvas.TextHeight(Caption()));

    MeasureTable(fonts, canvas);
    FitColumns();

    fLineHeight = fTextHeight = 0;
    if (fText.empty()) return;
    canvas.SetFont(fonts.Text);
    fLineHeight = canvas.TextHeight("AgÅ"_dk);
    fTextHeight = canvas.WrappedTextHeight(fText, fWidth);
}

void TNotePrintInf::MeasureTable(const NoteFonts& fonts, Canvas& canvas) {
    fTableHeight = 0;
    fColumnWidths.clear();
    for (std::size_t i = 0; i < fRows.size(); ++i) {
        TNoteLineInf& row = fRows[i];
        canvas.SetFont(RowFont(fonts, i));
        fColumnWidths.resize(std::max(fColumnWidths.size(), row.Cells.size()));
        int height = 0;
        for (std::size_t column = 0; column < row.Cells.size(); ++column) {
            if (row.Cells[column].empty()) continue;
            const Size extent = canvas.TextExtent(row.Cells[column]);
            fColumnWidths[column] = std::max(fColumnWidths[column], extent.Width);
            height = extent.Height;
        }
        row.Height = i + 1 < fRows.size() ? WithLeading(height) : height;
        fTableHeight += row.Height;
    }
    const int gap = ColumnGap(fonts.Row, canvas);
    for (std::size_t column = 0; column + 1 < fColumnWidths.size(); ++column) fColumnWidths[column] += gap;
}

void TNotePrintInf::FitColumns() {
    std::vector<int> spare;
    int surplus = 0;
    int deficit = 0;
    for (std::size_t i = 0; i < fColumnWidths.size(); ++i) {
        spare.push_back(Column(i).Width - fColumnWidths[i]);
        (spare.back() > 0 ? surplus : deficit) += std::abs(spare.back());
    }
    if (deficit > surplus) {
        fWidth = std::reduce(fColumnWidths.begin(), fColumnWidths.end());
        return;
    }
    std::ranges::transform(fColumnWidths, SpareLeft(spare, surplus), fColumnWidths.begin(), std::plus());
}

void TNotePrintInf::Paint(const NoteFonts& fonts, Canvas& canvas, Point topLeft) const {
    const int left = topLeft.X;
    int top = topLeft.Y + fCaptionHeight;
    canvas.SetFont(fonts.Caption);
    canvas.TextRect({left, top, left + fWidth, top + fCaptionHeight}, {left, top}, Caption());
    top += fCaptionHeight + fLineHeight;

    if (!fText.empty()) {
        canvas.SetFont(fonts.Text);
        canvas.DrawTextInRect({left, top, left + fWidth, top + fTextHeight}, fText, {.WordBreak = true});
        top += fTextHeight + fLineHeight;
    }
    for (std::size_t i = 0; i < fRows.size(); ++i) {
        canvas.SetFont(RowFont(fonts, i));
        PaintRow(fRows[i], canvas, {left, top});
        top += fRows[i].Height;
    }
}

void TNotePrintInf::PaintRow(const TNoteLineInf& row, Canvas& canvas, Point topLeft) const {
    Rect cell{topLeft.X, topLeft.Y, topLeft.X, topLeft.Y + row.Height};
    for (std::size_t i = 0; i < row.Cells.size(); ++i) {
        cell.Left = cell.Right;
        cell.Right += fColumnWidths[i];
        if (Column(i).RightAligned) {
            canvas.DrawTextInRect(cell, row.Cells[i] + ' ', {.Align = TextAlign::Right});
        } else {
            canvas.DrawTextInRect(cell, row.Cells[i], {});
        }
    }
}

std::string TNotePrintInf::Caption() const {
    constexpr std::size_t kNumberWidth = 3;
    return "Note " + PadLeft(std::to_string(Number), kNumberWidth);
}

const Font& TNotePrintInf::RowFont(const NoteFonts& fonts, std::size_t row) const {
    if (row == 0) return fonts.Heading;
    return fRows.size() > 2 && row + 1 == fRows.size() ? fonts.Total : fonts.Row;
}

/// A cell beyond those of the first row has no width allotted and is left-aligned.
TColumnRecord TNotePrintInf::Column(std::size_t index) const {
    return index < fColumns.size() ? fColumns[index] : TColumnRecord{};
}

}  // namespace tavolin
