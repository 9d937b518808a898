#include "platform/drawing/qt_canvas.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "platform/drawing/qt_colors.h"
#include "platform/drawing/qt_fonts.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

QRect ToQRect(const Rect& rect) {
    return {rect.Left, rect.Top, rect.Width(), rect.Height()};
}

QString MultiLineText(std::string_view text) {
    return ToQString(text).replace("\r\n", "\n").replace('\r', '\n');
}

int FlagsOf(TextFormat format) {
    const int align = format.Align == TextAlign::Right    ? Qt::AlignRight
                      : format.Align == TextAlign::Center ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
    return align | Qt::AlignTop | (format.WordBreak ? Qt::TextWordWrap : Qt::TextIncludeTrailingSpaces);
}

}  // namespace

QtCanvas::QtCanvas(int pixelsPerInch) : fPixelsPerInch(pixelsPerInch) {
    QtCanvas::SetFont({});
    QtCanvas::SetPen(kBlack, 1);
}

void QtCanvas::SetPixelsPerInch(int pixelsPerInch) {
    if (pixelsPerInch == fPixelsPerInch) return;
    fPixelsPerInch = pixelsPerInch;
    const Font selected = fFont->Wanted;
    fFonts.clear();
    SetFont(selected);
}

void QtCanvas::SetPainter(QPainter* painter) {
    fPainter = painter;
    fDeviceTransform = painter ? painter->worldTransform() : QTransform();
    fOrigin = {};
    fScale = 1;
}

void QtCanvas::SetFont(const Font& font) {
    const auto known = std::ranges::find(fFonts, font, &RealisedFont::Wanted);
    if (known != fFonts.end()) {
        fFont = &*known;
        return;
    }
    const QFont realised = ToQFont(font, fPixelsPerInch);
    fFonts.push_back({font, realised, QFontMetricsF(realised)});
    fFont = &fFonts.back();
}

void QtCanvas::SetPen(Color color, int width) {
    fPen = QPen(ToQColor(color), std::max(width, 1), Qt::SolidLine, Qt::FlatCap);
}

void QtCanvas::SetOrigin(Point origin) {
    fOrigin = origin;
    ApplyMapping();
}

void QtCanvas::SetScale(double scale) {
    fScale = scale > 0 ? scale : 1;
    ApplyMapping();
}

void QtCanvas::ApplyMapping() {
    if (!fPainter) return;
    fPainter->setWorldTransform(
        QTransform(fDeviceTransform).scale(1 / fScale, 1 / fScale).translate(-fOrigin.X, -fOrigin.Y));
}

void QtCanvas::SelectFont() {
    fPainter->setFont(fFont->Realised);
    fPainter->setPen(ToQColor(fFont->Wanted.TextColor));
}

Size QtCanvas::TextExtent(std::string_view text) {
    return {qRound(fFont->Metrics.horizontalAdvance(ToQString(text))),
            static_cast<int>(std::ceil(fFont->Metrics.height()))};
}

int QtCanvas::WrappedTextHeight(std::string_view text, int width) {
    const QRectF needed =
        fFont->Metrics.boundingRect(QRectF(0, 0, width, 0), FlagsOf({.WordBreak = true}), MultiLineText(text));
    return static_cast<int>(std::ceil(needed.height()));
}

void QtCanvas::TextOut(Point at, std::string_view text) {
    if (!fPainter || text.empty()) return;
    SelectFont();
    fPainter->drawText(QPoint(at.X, at.Y + qRound(fFont->Metrics.ascent())), ToQString(text));
}

void QtCanvas::TextRect(const Rect& clip, Point at, std::string_view text) {
    if (!fPainter || clip.Width() <= 0 || clip.Height() <= 0) return;
    // Clipping is slow and swells a PDF, and most texts fit.
    const Size extent = TextExtent(text);
    if (ToQRect(clip).contains(QRect(at.X, at.Y, extent.Width, extent.Height))) return TextOut(at, text);
    fPainter->save();
    fPainter->setClipRect(ToQRect(clip), Qt::IntersectClip);
    TextOut(at, text);
    fPainter->restore();
}

void QtCanvas::DrawTextInRect(const Rect& rect, std::string_view text, TextFormat format) {
    if (!fPainter || text.empty()) return;
    SelectFont();
    fPainter->drawText(ToQRect(rect), FlagsOf(format), MultiLineText(text));
}

void QtCanvas::Line(Point from, Point to) {
    if (!fPainter) return;
    fPainter->setPen(fPen);
    fPainter->drawLine(from.X, from.Y, to.X, to.Y);
}

void QtCanvas::FillRect(const Rect& rect, Color color) {
    if (fPainter) fPainter->fillRect(ToQRect(rect), ToQColor(color));
}

}  // namespace tavolin
