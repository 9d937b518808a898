#include "forms/printing/printer_metrics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/core.h>

#include "config/print_options.h"
#include "core/encoding.h"
#include "core/error.h"
#include "core/number_text.h"
#include "forms/printing/margin_limits.h"

namespace tavolin {
namespace {

/// Two opposite margins, as the margins dialog names them.
struct MarginPair {
    std::string_view Name;
    std::string_view OppositeName;
    double TPrintOptions::* Margin;
    double TPrintOptions::* Opposite;
    MarginLimits (*Limits)(const PageGeometry&);
};

constexpr MarginPair kAcross{"venstre", "højre"_dk, &TPrintOptions::LeftMargin, &TPrintOptions::RightMargin,
                             &MarginLimits::Across};
constexpr MarginPair kDown{"øverste"_dk, "nederste", &TPrintOptions::TopMargin, &TPrintOptions::BottomMargin,
                           &MarginLimits::Down};

/// Margins stored for other paper, or by hand, can leave nothing or a sliver between them, and the printout would come
/// out without its figures and without a word of why. Such a printout is not begun.
void RequireRoom(const PageGeometry& page, Orientation orientation, const TPrintOptions& options) {
    std::string pairs;
    for (const MarginPair& pair : {kAcross, kDown}) {
        const MarginLimits limits = pair.Limits(page);
        const double margin = options.*pair.Margin;
        const double opposite = options.*pair.Opposite;
        if (limits.LeaveRoom(MarginTenths(margin), MarginTenths(opposite))) continue;
        pairs += fmt::format(fmt::runtime(std::string_view("\nDen {} og {} margen er {} og {} mm, og "
                                                           "tilsammen må de højst være {} mm."_dk)),
                             pair.Name, pair.OppositeName, FormatDecimal(margin, 1), FormatDecimal(opposite, 1),
                             FormatDecimal(MarginMillimetres(limits.LargestPair), 1));
    }
    if (pairs.empty()) return;
    const auto millimetres = [&](int pixels) { return std::lround(pixels * kMillimetresPerInch / page.PixelsPerInch); };
    throw EPlainFailure(
        Error::Printing,
        fmt::format(
            fmt::runtime(std::string_view("Margenerne giver ikke plads til udskriften på papiret, {} x {} mm i {}:{}\n"
                                          "Ret dem under \"Udskriftsindstillinger...\" med knappen \"Margener...\". "
                                          "Udskriften afbrydes."_dk)),
            millimetres(page.Paper.Width), millimetres(page.Paper.Height),
            std::string_view(orientation == Orientation::Portrait ? "portræt"_dk : "landskab"_dk), pairs));
}

}  // namespace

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
    if (fLayout == Layout::Fixed) return true;
    RequireRoom(fPage, fPrinter.GetOrientation(), fOptions);
    if (fScaleToFit || fNeededWidth <= UsableWidth()) return true;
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
    RequireRoom(fPage, orientation, fOptions);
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
