#include "forms/lines/line_list.h"

#include <algorithm>
#include <limits>

#include "eval/parser_info.h"
#include "forms/fonts/fonts.h"
#include "forms/form.h"
#include "forms/lines/line_decoder.h"
#include "forms/lines/line_layout.h"
#include "script/objects/form.h"

namespace tavolin {
namespace {

constexpr int kSpareColumns = 2;

/// Gives each item the fields that start after it and no later than the next item, without those that overlap.
void AttachFields(LineRow& row) {
    for (std::size_t index = 0; index < row.Items.size(); ++index) {
        TLineText& item = row.Items[index];
        const int limit =
            index + 1 < row.Items.size() ? row.Items[index + 1].StartColumn : std::numeric_limits<int>::max();
        int lastTaken = item.EndColumn + 1;
        for (TTavoField* field : row.Fields) {
            if (field->Column() <= lastTaken || field->Column() > limit) continue;
            item.Fields.push_back(field);
            lastTaken = field->Column() + field->Width() - 1;
        }
    }
}

/// The top and the bottom of the fields and the texts; rules and empty items do not count.
Rect ContentBounds(const std::vector<LineRow>& rows) {
    Rect bounds{.Top = std::numeric_limits<int>::max()};
    const auto include = [&](const Rect& place) {
        bounds.Top = std::min(bounds.Top, place.Top);
        bounds.Bottom = std::max(bounds.Bottom, place.Bottom);
    };
    for (const LineRow& row : rows) {
        for (const TTavoField* field : row.Fields) include(field->GetPixelRect());
        for (const TLineText& item : row.Items) {
            if (!item.Text.empty()) include(item.Pixels);
        }
    }
    bounds.Top = std::min(bounds.Top, bounds.Bottom);
    return bounds;
}

}  // namespace

TLineList::TLineList(TTavoForm& form)
    : fForm(form),
      fRows(DecodeLines(form, form.GetColumnCount() + kSpareColumns)),
      fColumnCount(form.GetColumnCount() + kSpareColumns) {
    const std::vector<PrintLineItem>& printItems = form.Definition().PrintItems();
    for (LineRow& row : fRows) {
        AttachFields(row);
        row.Collapsed = row.SourceLine <= std::ssize(printItems) && printItems[row.SourceLine - 1].Suppressed;
        if (form.Kind() != FormKind::Status) continue;
        for (TLineText& item : row.Items) item.Role = kCanvasFontRole;
    }
}

void TLineList::ShowRowsWithNotes() {
    if (!fForm.Parser().NotesWanted()) return;
    const auto hasNote = [](const TTavoField* field) { return field->GetNoteState() != NoteState::None; };
    for (LineRow& row : fRows) row.Collapsed = row.Collapsed && std::ranges::none_of(row.Fields, hasNote);
}

void TLineList::Calculate(const TFonts& fonts, Canvas& canvas) {
    ShowRowsWithNotes();
    const StyleRole baseRole = fForm.Kind() == FormKind::Status ? kCanvasFontRole : StyleRole::DEF;
    const ColumnGrid grid = LayOutStretched(fRows, fColumnCount, baseRole, fonts, canvas);
    fFirstColumnWidth = static_cast<int>(grid.Width(0));
    CalculateExtent(fonts.IsPrint() ? 0 : grid.Position(fColumnCount - 1) / fColumnCount);
}

void TLineList::CalculatePrint(const TFonts& fonts, Canvas& canvas, double lineHeight, double characterWidth) {
    ShowRowsWithNotes();
    LayOutOnGrid(fRows, lineHeight, characterWidth, fonts, canvas);
    CalculateExtent(0);
}

void TLineList::RestoreLayout(TLineList copy) {
    fRows = std::move(copy.fRows);
    fFirstColumnWidth = copy.fFirstColumnWidth;
    fExtent = copy.fExtent;
    fContentHeight = copy.fContentHeight;
}

void TLineList::CalculateExtent(int margin) {
    Size extent;
    const auto include = [&](const Rect& place) {
        extent = {std::max(extent.Width, place.Right), std::max(extent.Height, place.Bottom)};
    };
    for (const LineRow& row : fRows) {
        for (const TTavoField* field : row.Fields) include(field->GetPixelRect());
        for (const TLineText& item : row.Items) include(item.Pixels);
    }
    fExtent = {extent.Width + 2 * margin, extent.Height + 2 * margin};
    fContentHeight = ContentBounds(fRows).Bottom;
}

void TLineList::CentreVertically(int height, int indent) {
    const Rect content = ContentBounds(fRows);
    const int down = (height - content.Height()) / 2 - content.Top;
    for (LineRow& row : fRows) {
        row.Top += down;
        for (TTavoField* field : row.Fields) field->SetPixelRect(field->GetPixelRect().Moved(indent, down));
        for (TLineText& item : row.Items) item.Pixels = item.Pixels.Moved(indent, down);
    }
}

}  // namespace tavolin
