#pragma once

#include <deque>

#include <QFont>
#include <QFontMetricsF>
#include <QPen>

#include "core/drawing/canvas.h"

class QPainter;

namespace tavolin {

/// A canvas that always measures, and draws while it has a painter.
class QtCanvas : public Canvas {
public:
    explicit QtCanvas(int pixelsPerInch);

    /// Draws through `painter`, on top of its present transformation, from origin 0 and at scale 1. Null ends that.
    void SetPainter(QPainter* painter);

    int PixelsPerInch() const override { return fPixelsPerInch; }
    /// After a change of the screen's resolution: the fonts are made again for it.
    void SetPixelsPerInch(int pixelsPerInch);
    void SetFont(const Font& font) override;
    void SetPen(Color color, int width) override;
    void SetOrigin(Point origin) override;
    void SetScale(double scale) override;

    Size TextExtent(std::string_view text) override;
    int WrappedTextHeight(std::string_view text, int width) override;

    void TextOut(Point at, std::string_view text) override;
    void TextRect(const Rect& clip, Point at, std::string_view text) override;
    void DrawTextInRect(const Rect& rect, std::string_view text, TextFormat format) override;
    void Line(Point from, Point to) override;
    void FillRect(const Rect& rect, Color color) override;

private:
    struct RealisedFont {
        Font Wanted;
        QFont Realised;
        QFontMetricsF Metrics;
    };

    void ApplyMapping();
    void SelectFont();

    int fPixelsPerInch;
    std::deque<RealisedFont> fFonts;
    const RealisedFont* fFont = nullptr;
    QPen fPen;
    QPainter* fPainter = nullptr;
    QTransform fDeviceTransform;
    Point fOrigin;
    double fScale = 1;
};

}  // namespace tavolin
