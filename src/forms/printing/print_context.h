#pragma once

#include "core/drawing/printer.h"
#include "forms/printing/printer_metrics.h"

namespace tavolin {

class TFonts;
class TLineList;
class TTavoDoc;
struct Sheet;

/// What the printouts of one print command share.
struct PrintContext {
    TTavoDoc& Document;
    Printer& Output;
    const TFonts& PrintFonts;
    WidePrompt AskAboutWidth;
    /// The number of the next page, which "@PAGENO" shows.
    int PageCounter = 1;
};

/// Paints one strip of a sheet's rows, with the first of them at the sheet's offset. Gives the next row to paint.
int PaintSheet(const PrintContext& context, const TPrinterMetrics& metrics, const TLineList& lines, Sheet sheet,
               int strip);

/// An open document on the printer. Nothing is left of it unless it is ended.
class PrinterDocument {
public:
    /// Raises `Error::Printing` when the printer has another one open.
    PrinterDocument(Printer& printer, std::string_view title) : fPrinter(printer) {
        printer.BeginDoc();
        printer.SetTitle(title);
    }
    ~PrinterDocument() { fPrinter.Abort(); }
    PrinterDocument(const PrinterDocument&) = delete;
    PrinterDocument& operator=(const PrinterDocument&) = delete;

    Error End() { return fPrinter.EndDoc(); }

private:
    Printer& fPrinter;
};

}  // namespace tavolin
