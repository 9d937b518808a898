#include "forms/printing/printer_metrics.h"

#include <algorithm>

#include "config/print_options.h"

namespace tavolin {

TPrinterMetrics::TPrinterMetrics(Printer& printer, const TPrintOptions& options, int neededWidth, Layout layout)
    : fPrinter(printer),
      fOptions(options),
      fLayout(layout),
      fFormerOrientation(printer.GetOrientation()),
      fNeededWidth(neededWidth),
      fScaleToFit(options.ScaleToFit && layout == Layout::WithinMargins) {
    Recalculate();
}

TPrinterMetrics::~TPrinterMetrics() {
    if (fPrinter.GetOrientation() != fFormerOrientation) fPrinter.SetOrientation(fFormerOrientation);
}

void TPrinterMetrics::Widen(int neededWidth) {
    fNeededWidth = std::max(fNeededWidth, neededWidth);
    Recalculate();
}

void TPrinterMetrics::Recalculate() {
    fPage = fPrinter.Geometry();
    const Size printable = fPage.Printable;
    fArea = {0, 0, printable.Width, printable.Height};
    if (fLayout == Layout::WithinMargins) {
        // The margins count from the paper's edge, and the canvas starts inside the strip that cannot be printed.
        const int offsetX = (fPage.Paper.Width - printable.Width) / 2;
        const int offsetY = (fPage.Paper.Height - printable.Height) / 2;
        fArea.Left = static_cast<int>(Pixels(fOptions.LeftMargin) - offsetX);
        fArea.Top = static_cast<int>(Pixels(fOptions.TopMargin) - offsetY);
        fArea.Right -= static_cast<int>(Pixels(fOptions.RightMargin) - offsetX);
        fArea.Bottom -= static_cast<int>(Pixels(fOptions.BottomMargin) - offsetY);
    }
    const bool scaled = fScaleToFit && UsableWidth() > 0 && fNeededWidth > 0;
    fScale = scaled ? static_cast<double>(fNeededWidth) / UsableWidth() : 1;
}

bool TPrinterMetrics::PromptOrientation(const WidePrompt& prompt) {
    if (fScaleToFit || fLayout == Layout::Fixed || fNeededWidth <= UsableWidth()) return true;
    switch (prompt(fNeededWidth > UsableHeight())) {
        case WideChoice::Cancel: return false;
        case WideChoice::ScaleToFit:
            fScaleToFit = true;
            Recalculate();
            break;
        case WideChoice::Portrait: Split(Orientation::Portrait); break;
        case WideChoice::Landscape: Split(Orientation::Landscape); break;
    }
    return true;
}

void TPrinterMetrics::Split(Orientation orientation) {
    fPrinter.SetOrientation(orientation);
    Recalculate();
    if (fNeededWidth > UsableWidth() && StripStep() > 0) fPagesAcross = fNeededWidth / StripStep() + 1;
}

int TPrinterMetrics::StripStep() const {
    constexpr double kOverlapInches = 0.2;
    return static_cast<int>(UsableWidth() - kOverlapInches * fPage.PixelsPerInch);
}

void TPrinterMetrics::ApplyScaling(Canvas& canvas, int strip, int top) const {
    canvas.SetScale(fScale);
    canvas.SetOrigin({Scale(strip * StripStep()), top});
}

}  // namespace tavolin
