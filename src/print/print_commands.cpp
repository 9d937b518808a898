#include "print/print_commands.h"

#include "core/messages.h"
#include "document/document.h"
#include "forms/form.h"
#include "forms/printing/note_printout.h"
#include "forms/printing/print_context.h"
#include "forms/printing/screen_printout.h"
#include "print/dialogs/print_list_dialog.h"
#include "print/dialogs/print_options_dialog.h"
#include "print/dialogs/wide_printout_dialog.h"
#include "print/print_job.h"
#include "print/print_list.h"
#include "windows/document_windows.h"

namespace tavolin {

void PrintCommands::Run(TTavoDoc& document, const std::function<Error(PrintContext&)>& command) {
    if (document.IsPrinting()) return;
    PrintContext context = {document, fPrinter, DocumentWindows::Of(document).PrintFonts(), AskAboutWidePrintout};
    const Error result = command(context);
    if (result != Error::None && result != Error::PrintCancelled) ShowWarning(TErrorTable::Message(result));
}

void PrintCommands::PrintSelectedForms(TTavoDoc& document) {
    Run(document, [&](PrintContext& context) {
        TPrintListData list = GetPrintListData(document);
        const bool chosen = ChoosePrintouts(list, document.Options().Print, fPrinter.Geometry());
        const Error result = chosen && document.View().ValidateActiveField()
                                 ? DoPrintJob(context, list, fCreateWordPrintout)
                                 : Error::PrintCancelled;
        document.View().RaiseMainForm();
        return result;
    });
}

void PrintCommands::PrintItem(TTavoDoc& document, Symbol item, const EProcedure* procedure) {
    Run(document, [&](PrintContext& context) {
        TPrintListData list = GetPrintListData(document);
        return SelectByKey(list, item, procedure) ? DoPrintJob(context, list, fCreateWordPrintout) : Error::None;
    });
}

void PrintCommands::PrintScreenForm(TTavoForm& form) {
    Run(form.Document(), [&](PrintContext& context) {
        return PromptForPrinter(fPrinter) ? tavolin::PrintScreenForm(context, form) : Error::PrintCancelled;
    });
}

void PrintCommands::PrintAllNotes(TTavoDoc& document) {
    Run(document, [&](PrintContext& context) {
        if (document.GetPrintOptions().NoteTarget == NoteAudience::NoNotes) {
            ShowWarning("Der er valgt 'Ingen noter' i udskriftsindstillinger!");
            return Error::None;
        }
        return PromptForPrinter(fPrinter) ? tavolin::PrintAllNotes(context) : Error::PrintCancelled;
    });
}

void PrintCommands::EditPrintOptions(TTavoDoc& document) {
    Run(document, [&](PrintContext&) {
        tavolin::EditPrintOptions(document.Options().Print, fPrinter.Geometry());
        return Error::None;
    });
}

}  // namespace tavolin
