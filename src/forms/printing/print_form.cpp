#include "forms/printing/print_form.h"

#include <fmt/core.h>

#include "config/year/tax_year.h"
#include "core/encoding.h"
#include "document/document.h"
#include "document/periods/doc_array.h"
#include "forms/fonts/fonts.h"
#include "forms/form.h"
#include "forms/lines/line_painter.h"
#include "forms/printing/backgrounds.h"
#include "forms/printing/print_context.h"
#include "script/document/document_api.h"

namespace tavolin {
namespace {

/// A form whose pages have backgrounds stands on their fixed grid; any other is laid out like a screen form.
class TTavoPrintForm {
public:
    TTavoPrintForm(PrintContext& context, TTavoForm& form)
        : fContext(context),
          fForm(form),
          fCanvas(context.Output.GetCanvas()),
          fKey(GetPrintFormKey(context.Document, form.Definition().Id())),
          fOnGrid(context.Document.Description().GetMetafile(fKey)),
          fMetrics(context.Output, context.Document.GetPrintOptions(), NeededWidth(),
                   fOnGrid ? TPrinterMetrics::Layout::Fixed : TPrinterMetrics::Layout::WithinMargins) {}

    Error Print() {
        if (!fMetrics.PromptOrientation(fContext.AskAboutWidth)) return Error::PrintCancelled;
        int pageNo = 1;
        std::optional<TFormularData> page = PageData(pageNo);
        if (!page) RaisePageDataError(pageNo);
        while (page) {
            PrintPage(*page);
            if (!page->FlereSider) break;
            fContext.Output.NewPage();
            page = PageData(++pageNo);
        }
        return Error::None;
    }

private:
    int NeededWidth() {
        if (fOnGrid) return TPrinterMetrics::kNominalWidth;
        fForm.Lines().Calculate(fContext.PrintFonts, fCanvas);
        return fForm.Lines().Extent().Width;
    }

    std::optional<TFormularData> PageData(int pageNo) const {
        return fContext.Document.Description().GetMetafilData(fKey, pageNo);
    }

    [[noreturn]] void RaisePageDataError(int pageNo) const {
        throw ETavoExcpt(
            Error::Printing,
            fmt::format(fmt::runtime(std::string_view(
                            "Fejl ved læsning af data for udskrift af {}, side {}\nUdskriften afbrydes"_dk)),
                        fForm.GetFullTitle(), pageNo),
            "TTavoPrintForm::PrintForm");
    }

    /// Where the page's first row stands, and how much room there is for rows.
    Sheet LayOut(const TFormularData& page) {
        const auto blank = static_cast<int>(fMetrics.Pixels(page.BlankeLinier * page.Linieafstand));
        const int height = fMetrics.UsableHeight() - blank;
        if (!fOnGrid) {
            return {.Space = fMetrics.Scale(height),
                    .Offset = {fMetrics.Scale(fMetrics.LeftMargin()), fMetrics.Scale(fMetrics.TopMargin() + blank)}};
        }
        fForm.Lines().CalculatePrint(fContext.PrintFonts, fCanvas, fMetrics.Pixels(page.Linieafstand),
                                     fMetrics.Pixels(page.BogstavBredde));
        fCanvas.SetFont(fContext.PrintFonts.FontOf(StyleRole::DEF));
        const int top = static_cast<int>(fMetrics.Pixels(page.OffsetY)) - fCanvas.TextHeight("gÅ"_dk) / 2;
        return {.Space = height - top, .Offset = {static_cast<int>(fMetrics.Pixels(page.OffsetX)), top}};
    }

    void PrintPage(const TFormularData& page) {
        const TLineList& lines = fForm.Lines();
        const bool flows = page.Startlinie == 0;
        Sheet sheet = LayOut(page);
        sheet.LastLine = flows ? kNoLastLine : page.Slutlinie;

        for (int strip = 0; strip < fMetrics.PagesAcross(); ++strip) {
            if (strip > 0) fContext.Output.NewPage();
            DrawBackgrounds(fContext, strip == 0 ? &page : nullptr);
            sheet.FirstRow = flows ? 0 : FirstRowOfLine(lines, page.Startlinie);
            sheet.FirstRow = PaintSheet(fContext, fMetrics, lines, sheet, strip);
            while (flows && HasMoreToPrint(lines, sheet.FirstRow)) {
                // After an overflow the further pages no longer match their backgrounds.
                fOnGrid = false;
                fContext.Output.NewPage();
                DrawBackgrounds(fContext, nullptr);
                sheet.FirstRow = PaintSheet(fContext, fMetrics, lines, sheet, strip);
            }
        }
        ++fContext.PageCounter;
    }

    PrintContext& fContext;
    TTavoForm& fForm;
    Canvas& fCanvas;
    const std::string fKey;
    bool fOnGrid;
    TPrinterMetrics fMetrics;
};

}  // namespace

std::unique_ptr<TTavoForm> OpenPrintForm(TDocArray& documents, Symbol code, TParserInfo& parser,
                                         const TFonts& screenFonts) {
    TTavoDoc& document = documents.Owner();
    std::unique_ptr<EForm> definition = document.Script().NewPrintForm(code);
    if (!definition) return nullptr;
    const std::shared_ptr<TDocArray> borrowed(std::shared_ptr<void>(), &documents);
    return std::make_unique<TTavoForm>(document, std::move(definition), borrowed, screenFonts, parser);
}

Error PrintForm(PrintContext& context, TTavoForm& form) {
    return TTavoPrintForm(context, form).Print();
}

}  // namespace tavolin
