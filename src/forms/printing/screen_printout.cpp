#include "forms/printing/screen_printout.h"

#include <fmt/core.h>

#include "config/year/tax_year.h"
#include "core/clock.h"
#include "document/document.h"
#include "forms/fonts/fonts.h"
#include "forms/form.h"
#include "forms/lines/line_painter.h"
#include "forms/printing/note_sheets.h"
#include "forms/printing/print_context.h"

namespace tavolin {
namespace {

/// The head and the foot of every sheet.
class SheetFrame {
public:
    SheetFrame(const PrintContext& context, const TPrinterMetrics& metrics, std::string caption)
        : fContext(context), fMetrics(metrics), fCaption(std::move(caption)) {
        const LocalTime now = Clock::Now();
        fTime = fmt::format("{}  {:02}:{:02}", now.Date.Format(), now.Hour, now.Minute);
    }

    SheetBody Draw() const {
        Canvas& canvas = fContext.Output.GetCanvas();
        fMetrics.ApplyScaling(canvas);
        const Rect area = {fMetrics.Scale(fMetrics.LeftMargin()), fMetrics.Scale(fMetrics.TopMargin()),
                           fMetrics.Scale(fMetrics.LeftMargin() + fMetrics.UsableWidth()),
                           fMetrics.Scale(fMetrics.TopMargin() + fMetrics.UsableHeight())};

        canvas.SetFont(fContext.PrintFonts.FontOf(StyleRole::HL1));
        canvas.TextOut({area.Left, area.Top}, fCaption);
        const int headHeight = 2 * canvas.TextHeight(fCaption);

        canvas.SetFont(fContext.PrintFonts.FontOf(StyleRole::HL2));
        const Size time = canvas.TextExtent(fTime);
        const int footTop = area.Bottom - time.Height;
        canvas.TextOut({area.Left, footTop}, fContext.Document.Description().GetCustomerName());
        canvas.TextOut({area.Right - time.Width, footTop}, fTime);
        return {area.Top + headHeight, footTop};
    }

private:
    const PrintContext& fContext;
    const TPrinterMetrics& fMetrics;
    std::string fCaption;
    std::string fTime;
};

/// Lays a form out for the printer while it lives, which must not be while its window can be painted.
class PrintLayout {
public:
    PrintLayout(const PrintContext& context, TTavoForm& form) : fForm(form), fScreenLines(form.Lines()) {
        for (const auto& field : form.Fields()) fScreenFields.push_back(field->GetPixelRect());
        form.Lines().Calculate(context.PrintFonts, context.Output.GetCanvas());
    }
    ~PrintLayout() {
        fForm.Lines().RestoreLayout(std::move(fScreenLines));
        for (std::size_t i = 0; i < fScreenFields.size(); ++i) fForm.Fields()[i]->SetPixelRect(fScreenFields[i]);
    }

    const TLineList& Lines() const { return fForm.Lines(); }

private:
    TTavoForm& fForm;
    TLineList fScreenLines;
    std::vector<Rect> fScreenFields;
};

void PrintLines(const PrintContext& context, const TPrinterMetrics& metrics, const TLineList& lines,
                const SheetFrame& frame) {
    for (int strip = 0; strip < metrics.PagesAcross(); ++strip) {
        int row = 0;
        do {
            if (strip > 0 || row > 0) context.Output.NewPage();
            const SheetBody body = frame.Draw();
            const Sheet sheet = {.FirstRow = row,
                                 .Space = body.Bottom - body.Top,
                                 .Offset = {metrics.Scale(metrics.LeftMargin()), body.Top}};
            row = PaintSheet(context, metrics, lines, sheet, strip);
        } while (HasMoreToPrint(lines, row));
    }
}

}  // namespace

Error PrintScreenForm(const PrintContext& context, TTavoForm& form) {
    PrinterDocument output(context.Output, "Tavolin: " + form.GetFullTitle());
    const std::vector<TNoteInfo> collected = form.CollectNotes();
    TPrinterMetrics metrics(context.Output, context.Document.GetPrintOptions(),
                            PrintLayout(context, form).Lines().Extent().Width);
    const NoteSheets notes(context, collected, metrics);
    if (!metrics.PromptOrientation(context.AskAboutWidth)) return Error::PrintCancelled;

    const SheetFrame frame(context, metrics, form.GetCaption());
    PrintLines(context, metrics, PrintLayout(context, form).Lines(), frame);
    if (!notes.IsEmpty()) {
        context.Output.NewPage();
        notes.Print([&](int, int) {
            // Notes leave as much room above the foot as the head takes.
            SheetBody body = frame.Draw();
            body.Bottom -= body.Top - metrics.Scale(metrics.TopMargin());
            return body;
        });
    }
    return output.End();
}

}  // namespace tavolin
