#pragma once

#include "print/word_printout.h"

namespace tavolin {

class EProcedure;
class TTavoDoc;
class TTavoForm;
struct PrintContext;

/// The print commands of documents whose windows are `DocumentWindows`. Each shows its dialogs and the failure that
/// ends it; exceptions are left to the caller. While a document prints, further commands for it are ignored.
class PrintCommands {
public:
    /// The printer must outlive this.
    PrintCommands(Printer& printer, WordPrintoutFactory createWordPrintout)
        : fPrinter(printer), fCreateWordPrintout(std::move(createWordPrintout)) {}

    /// Lets the user choose from the print list.
    void PrintSelectedForms(TTavoDoc& document);
    /// The script's request for one entry of the print list. One that the menus do not hold is ignored.
    void PrintItem(TTavoDoc& document, Symbol item, const EProcedure* procedure);
    void PrintScreenForm(TTavoForm& form);
    void PrintAllNotes(TTavoDoc& document);
    void EditPrintOptions(TTavoDoc& document);

private:
    void Run(TTavoDoc& document, const std::function<Error(PrintContext&)>& command);

    Printer& fPrinter;
    WordPrintoutFactory fCreateWordPrintout;
};

}  // namespace tavolin
