#include "forms/printing/note_sheets.h"

#include <algorithm>
#include <numeric>

#include "config/print_options.h"
#include "document/document.h"
#include "forms/fonts/fonts.h"
#include "forms/printing/print_context.h"

namespace tavolin {
namespace {

NoteFonts NoteFontsOf(const TFonts& fonts) {
    return {.Caption = fonts.FontOf(StyleRole::HL2),
            .Text = fonts.FontOf(StyleRole::KB1),
            .Heading = fonts.FontOf(StyleRole::CH1),
            .Row = fonts.FontOf(StyleRole::DEF),
            .Total = fonts.FontOf(StyleRole::TOT)};
}

}  // namespace

NoteSheets::NoteSheets(const PrintContext& context, std::span<const TNoteInfo> notes, TPrinterMetrics& metrics)
    : fContext(context), fMetrics(metrics), fFonts(NoteFontsOf(context.PrintFonts)) {
    const TPrintOptions& options = context.Document.GetPrintOptions();
    TNoteHandler* const server = context.Document.RunningNotes();
    if (!server || options.NoteTarget == NoteAudience::NoNotes) return;

    for (const TNoteInfo& info : notes) {
        TNotePrintInf& note = fNotes.emplace_back(info);
        note.LoadNotes(*server, options.TextID, metrics.UsableWidth());
        note.Calculate(fFonts, context.Output.GetCanvas());
        metrics.Widen(note.Width());
    }
    if (metrics.ScalesToFit()) AlignColumns();
}

void NoteSheets::AlignColumns() {
    std::vector<int> widest;
    for (TNotePrintInf& note : fNotes) {
        const std::vector<int>& widths = note.ColumnWidths();
        widest.resize(std::max(widest.size(), widths.size()));
        for (std::size_t i = 0; i < widths.size(); ++i) widest[i] = std::max(widest[i], widths[i]);
    }
    for (TNotePrintInf& note : fNotes) {
        std::copy_n(widest.begin(), note.ColumnWidths().size(), note.ColumnWidths().begin());
    }
    fMetrics.Widen(std::reduce(widest.begin(), widest.end()));
}

void NoteSheets::Print(const FrameDrawer& drawFrame) const {
    Canvas& canvas = fContext.Output.GetCanvas();
    for (int strip = 0; strip < fMetrics.PagesAcross(); ++strip) {
        auto note = fNotes.begin();
        for (int sheet = 0; note != fNotes.end(); ++sheet) {
            if (strip > 0 || sheet > 0) fContext.Output.NewPage();
            SheetBody room = drawFrame(strip, sheet);
            fMetrics.ApplyScaling(canvas, strip);
            // The first note of a sheet would fit no better on the next.
            do {
                note->Paint(fFonts, canvas, {fMetrics.Scale(fMetrics.LeftMargin()), room.Top});
                room.Top += note->Height();
                ++note;
            } while (note != fNotes.end() && room.Top + note->Height() < room.Bottom);
        }
    }
}

}  // namespace tavolin
