#include "forms/printing/margin_limits.h"

#include <algorithm>

namespace tavolin {
namespace {

MarginLimits LimitsOf(int paper, int printable, int pixelsPerInch) {
    constexpr int kTenthsPerInch = 254;
    constexpr int kLeastPrinted = 50;
    return {(paper - printable) * kTenthsPerInch / (2 * pixelsPerInch),
            std::max(0, printable * kTenthsPerInch / pixelsPerInch - kLeastPrinted)};
}

}  // namespace

MarginLimits MarginLimits::Across(const PageGeometry& page) {
    return LimitsOf(page.Paper.Width, page.Printable.Width, page.PixelsPerInch);
}

MarginLimits MarginLimits::Down(const PageGeometry& page) {
    return LimitsOf(page.Paper.Height, page.Printable.Height, page.PixelsPerInch);
}

int MarginTenths(double millimetres) {
    constexpr double kBeyondAnyPaper = 1e6;
    constexpr double kRoundingError = 1e-6;
    return static_cast<int>(std::clamp(millimetres, -1.0, kBeyondAnyPaper) * 10 + kRoundingError);
}

double MarginMillimetres(int tenths) {
    return tenths / 10.0;
}

}  // namespace tavolin
