#include "platform/drawing/qt_fonts.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QScreen>

#include "core/text.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMaxPixelSize = 0x3FFF;
/// From this resolution on, a device is paper: outlines are not fitted to its pixels.
constexpr int kPaperResolution = 300;

QString FallbackFace(std::string_view faceName, FaceKind kind) {
    const std::string name = LowerText(faceName);
    const auto has = [&](std::string_view word) { return name.find(word) != std::string::npos; };
    if (has("courier") || has("mono") || has("consol") || has("fixed")) return "Liberation Mono";
    if (has("narrow") || has("condensed")) return "Liberation Sans Narrow";
    if (has("sans") || has("arial") || has("helv")) return "Liberation Sans";
    if (has("times") || has("roman") || has("serif") || kind == FaceKind::Serif) return "Liberation Serif";
    return kind == FaceKind::FixedPitch ? "Liberation Mono" : "Liberation Sans";
}

}  // namespace

int ScreenPixelsPerInch() {
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

QFont FontOfFace(std::string_view faceName, FaceKind kind) {
    QFont font(QStringList{ToQString(faceName), FallbackFace(faceName, kind)});
    // Lines are measured and drawn in pieces, whose widths must add up to the whole.
    font.setKerning(false);
    return font;
}

QFont ToQFont(const Font& font, int pixelsPerInch) {
    QFont result = FontOfFace(font.Name);
    const double pixels = std::abs(static_cast<double>(font.Size)) * pixelsPerInch / kPointsPerInch;
    result.setPixelSize(qRound(std::clamp(pixels, 1.0, kMaxPixelSize)));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);
    if (pixelsPerInch >= kPaperResolution) result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

Font FromQFont(const QFont& font) {
    const double points =
        font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * kPointsPerInch / ScreenPixelsPerInch();
    return {.Name = font.family().isEmpty() ? Font().Name : FromQString(font.family()),
            .Size = qRound(points),
            .Bold = font.weight() >= QFont::DemiBold,
            .Italic = font.italic(),
            .Underline = font.underline(),
            .StrikeOut = font.strikeOut()};
}

Font GetStockFont() {
    return FromQFont(QGuiApplication::font());
}

}  // namespace tavolin
