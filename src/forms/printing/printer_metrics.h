#pragma once

#include <functional>

#include "core/drawing/printer.h"

namespace tavolin {

class TPrintOptions;

inline constexpr double kMillimetresPerInch = 25.4;

/// What to do with a printout that is wider than the paper, in the order in which the user is offered it.
enum class WideChoice { Cancel, ScaleToFit, Portrait, Landscape };

/// Asks the user. The flag tells that turning the paper is not enough either.
using WidePrompt = std::function<WideChoice(bool tooWideForLandscape)>;

/// The page geometry of one printout, in device pixels from the corner of the printable area. Paper that it turns is
/// turned back when it ends, so that no other printout of the job is affected.
class TPrinterMetrics {
public:
    /// A fixed layout uses the whole printable area, and is never scaled.
    enum class Layout { WithinMargins, Fixed };

    /// The width of a printout that has nothing to measure.
    static constexpr int kNominalWidth = 1000;

    TPrinterMetrics(Printer& printer, const TPrintOptions& options, int neededWidth,
                    Layout layout = Layout::WithinMargins);
    ~TPrinterMetrics();
    TPrinterMetrics(const TPrinterMetrics&) = delete;
    TPrinterMetrics& operator=(const TPrinterMetrics&) = delete;

    void Widen(int neededWidth);
    /// Lets the user choose when the printout is too wide and not scaled anyway. False when it is cancelled. Called
    /// before anything is drawn: a printout within margins that leave no room on the paper, turned or not, raises
    /// `Error::Printing` with a message for the user.
    [[nodiscard]] bool PromptOrientation(const WidePrompt& prompt);

    int LeftMargin() const { return fArea.Left; }
    int TopMargin() const { return fArea.Top; }
    int UsableWidth() const { return fArea.Width(); }
    int UsableHeight() const { return fArea.Height(); }
    /// Millimetres as device pixels.
    double Pixels(double millimetres) const { return millimetres * fPage.PixelsPerInch / kMillimetresPerInch; }

    bool ScalesToFit() const { return fScaleToFit; }
    /// A length in device pixels as logical units of the scaled canvas.
    int Scale(int length) const { return static_cast<int>(length * fScale); }
    /// The number of strips, each on sheets of its own, that make up the printout's width.
    int PagesAcross() const { return fPagesAcross; }
    /// Scales the canvas, and moves it to a strip, counted from 0, and down to the logical position `top`.
    void ApplyScaling(Canvas& canvas, int strip = 0, int top = 0) const;

private:
    void Recalculate();
    void Split(Orientation orientation);
    int StripStep() const;

    Printer& fPrinter;
    const TPrintOptions& fOptions;
    const Layout fLayout;
    const Orientation fFormerOrientation;
    int fNeededWidth;
    bool fScaleToFit;
    int fPagesAcross = 1;
    PageGeometry fPage;
    Rect fArea;
    double fScale = 1;
};

}  // namespace tavolin
