#include "forms/printing/note_printout.h"

#include <algorithm>

#include "config/print_options.h"
#include "config/year/tax_year.h"
#include "core/messages.h"
#include "document/document.h"
#include "forms/printing/backgrounds.h"
#include "forms/printing/note_sheets.h"
#include "forms/printing/print_context.h"
#include "notes/note_handler.h"

namespace tavolin {
namespace {

enum class FirstSheet { Current, New };

/// False when nothing was printed.
bool PrintNotes(PrintContext& context, std::span<const TNoteInfo> notes, FirstSheet firstSheet) {
    TPrinterMetrics metrics(context.Output, context.Document.GetPrintOptions(), TPrinterMetrics::kNominalWidth);
    const NoteSheets sheets(context, notes, metrics);
    if (sheets.IsEmpty() || !metrics.PromptOrientation(context.AskAboutWidth)) return false;

    const TFormularData& layout = context.Document.Description().GetNoteLogo();
    const auto start = static_cast<int>(metrics.Pixels(layout.OffsetY));
    const auto reserved = static_cast<int>(metrics.Pixels(layout.BlankeLinier * layout.Linieafstand));
    if (firstSheet == FirstSheet::New) context.Output.NewPage();
    sheets.Print([&](int strip, int sheet) {
        DrawBackgrounds(context, strip == 0 && sheet == 0 ? &layout : nullptr);
        return SheetBody{metrics.Scale(metrics.TopMargin() + (sheet == 0 ? start : 0)),
                         metrics.Scale(metrics.TopMargin() + metrics.UsableHeight() - reserved)};
    });
    ++context.PageCounter;
    return true;
}

std::vector<TNoteInfo> ListNotes(TNoteHandler& server, const TPrintOptions& options) {
    server.InitNoteReport("ALL", options.NoteTarget, options.TextID);
    std::vector<TNoteInfo> notes;
    for (std::string& name : server.GetRepNoteVariableList()) {
        if (!server.RepNoteExist(name) || std::ranges::count(notes, name, &TNoteInfo::VarName) > 0) continue;
        notes.push_back({.VarName = std::move(name), .Number = static_cast<int>(notes.size()) + 1});
    }
    return notes;
}

}  // namespace

void PrintNotesAfterForm(PrintContext& context, std::span<const TNoteInfo> notes) {
    PrintNotes(context, notes, FirstSheet::New);
}

Error PrintAllNotes(PrintContext& context) {
    TNoteHandler* const server = context.Document.RunningNotes();
    if (!server) return Error::NoNoteServer;
    const std::vector<TNoteInfo> notes = ListNotes(*server, context.Document.GetPrintOptions());
    if (notes.empty()) {
        ShowWarning("Der er ingen noter i dokumentet!");
        return Error::None;
    }
    PrinterDocument output(context.Output, context.Document.DocumentName() + ": Noter");
    return PrintNotes(context, notes, FirstSheet::Current) ? output.End() : Error::PrintCancelled;
}

}  // namespace tavolin
