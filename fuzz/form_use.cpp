#include "form_use.h"

#include "blank_printer.h"
#include "config/print_options.h"
#include "document/document.h"
#include "document/periods/doc_array.h"
#include "eval/parser_info.h"
#include "forms/fonts/fonts.h"
#include "forms/form.h"
#include "forms/lines/line_painter.h"
#include "forms/lines/sheet_cells.h"
#include "forms/printing/note_printout.h"
#include "forms/printing/print_context.h"
#include "forms/printing/print_form.h"
#include "fuzz_target.h"
#include "script/objects/form.h"

namespace tavolin {

void ShowForm(TTavoDoc& document, std::unique_ptr<EForm> definition) {
    if (!definition) return;
    const TFonts fonts(false);
    RecordingCanvas canvas;
    TTavoForm form(document, std::move(definition), document.CreateDocArray(), fonts, FormKind::Screen);
    form.Lines().Calculate(fonts, canvas);
    const Size extent = form.Lines().Extent();
    PaintAll(form.Lines(), fonts, canvas, {0, 0, extent.Width, extent.Height});
    SheetCells(form.Lines());
}

void PrintWithNotes(TTavoDoc& document, std::unique_ptr<EForm> definition) {
    if (!definition) return;
    TPrintOptions options = document.GetPrintOptions();
    options.NoteTarget = NoteAudience::Client;
    document.SetPrintOptions(options);

    const TFonts screenFonts(false);
    const TFonts printFonts(true);
    BlankPrinter printer;
    PrintContext context{document, printer, printFonts, [](bool) { return WideChoice::Landscape; }};
    const std::shared_ptr<TDocArray> documents = document.CreateDocArray();
    TParserInfo parser(*documents, options, kMainPersonLetter, kFormLead, context.PageCounter,
                       GetPrintFormKey(document, definition->Id()));
    TTavoForm form(document, std::move(definition), documents, screenFonts, parser);
    const std::vector<TNoteInfo> notes = form.CollectNotes();
    Require(PrintForm(context, form));
    PrintNotesAfterForm(context, notes);
}

}  // namespace tavolin
