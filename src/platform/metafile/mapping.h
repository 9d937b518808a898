#pragma once

#include <optional>

#include <QSizeF>

#include "core/drawing/printer.h"
#include "platform/metafile/records.h"

namespace tavolin::metafile {

/// How a metafile's logical units become device pixels.
///
/// A file starts with one unit to the pixel. Drawing programs, however, leave the viewport to whoever plays their
/// files: it is the size that a placeable header gives, or else as much of the page as the picture's proportions
/// allow.
class Mapping {
public:
    Mapping(const PageGeometry& page, const std::optional<Placement>& place);

    /// False when the record is not about the mapping.
    bool Play(Function kind, Parameters& parameters);

    QPointF ToDevice(QPointF point) const;
    QRectF ToDevice(const QRectF& rect) const;
    /// Pixels per unit, negative along an axis that runs against the device's.
    QSizeF Scale() const;

private:
    enum class Mode { Unset, Text, LoMetric, HiMetric, LoEnglish, HiEnglish, Twips, Isotropic, Anisotropic };

    QSizeF ExtentScale() const;
    bool FillsTheViewport() const;
    void SetExtent(std::optional<QSizeF>& extent, QSizeF size);
    void ScaleExtent(std::optional<QSizeF>& extent, Parameters& parameters);
    bool PlayViewport(Function kind, Parameters& parameters);

    int fPixelsPerInch;
    bool fPlaced;
    QSizeF fFrame;
    double fPaperProportion;
    Mode fMode = Mode::Unset;
    QPointF fWindowOrigin;
    QPointF fViewportOrigin;
    std::optional<QSizeF> fWindowExtent;
    std::optional<QSizeF> fViewportExtent;
};

}  // namespace tavolin::metafile
