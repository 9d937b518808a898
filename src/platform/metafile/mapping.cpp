#include "platform/metafile/mapping.h"

#include <algorithm>
#include <cmath>

namespace tavolin::metafile {
namespace {

/// Far outside any page, and well inside what Qt's integer geometry can hold.
constexpr double kFarthestPixel = 1e6;
/// Proportions that differ by no more than this are taken for the same, as rounding to whole units makes them differ.
constexpr double kSameProportions = 0.01;

QSizeF SizeOf(QPoint point) {
    return QSizeF(point.x(), point.y());
}

}  // namespace

Mapping::Mapping(const PageGeometry& page, const std::optional<Placement>& place)
    : fPixelsPerInch(page.PixelsPerInch),
      fPlaced(place.has_value()),
      fFrame(page.Printable.Width, page.Printable.Height),
      fPaperProportion(static_cast<double>(page.Paper.Width) / page.Paper.Height) {
    if (!place) return;
    const Rect& bounds = place->Bounds;
    const QRectF window(QPointF(bounds.Left, bounds.Top), QPointF(bounds.Right, bounds.Bottom));
    fFrame = window.normalized().size() * fPixelsPerInch / place->UnitsPerInch;
    fWindowOrigin = window.topLeft();
    fWindowExtent = window.size();
}

/// A viewport that the file or its header gives is filled whatever its proportions. So is the page by a form drawn
/// for the paper, though the printer's margins may give the printable part of it other proportions.
bool Mapping::FillsTheViewport() const {
    if (fPlaced || fViewportExtent) return true;
    const double proportion = std::abs(fWindowExtent->width() / fWindowExtent->height());
    return std::abs(proportion / fPaperProportion - 1) <= kSameProportions;
}

QSizeF Mapping::ExtentScale() const {
    if (!fWindowExtent) return {1, 1};
    const QSizeF viewport = fViewportExtent.value_or(fFrame);
    const QSizeF scale(viewport.width() / fWindowExtent->width(), viewport.height() / fWindowExtent->height());
    if (fMode != Mode::Isotropic && FillsTheViewport()) return scale;
    const double least = std::min(std::abs(scale.width()), std::abs(scale.height()));
    return {std::copysign(least, scale.width()), std::copysign(least, scale.height())};
}

QSizeF Mapping::Scale() const {
    const auto upwards = [&](double unitsPerInch) { return QSizeF(1, -1) * fPixelsPerInch / unitsPerInch; };
    switch (fMode) {
        case Mode::Text: return fPlaced ? ExtentScale() : QSizeF(1, 1);
        case Mode::LoMetric: return upwards(254);
        case Mode::HiMetric: return upwards(2540);
        case Mode::LoEnglish: return upwards(100);
        case Mode::HiEnglish: return upwards(1000);
        case Mode::Twips: return upwards(1440);
        default: return ExtentScale();
    }
}

QPointF Mapping::ToDevice(QPointF point) const {
    const QSizeF scale = Scale();
    const QPointF offset = point - fWindowOrigin;
    const auto near = [](double pixel) { return std::clamp(pixel, -kFarthestPixel, kFarthestPixel); };
    return {near(fViewportOrigin.x() + offset.x() * scale.width()),
            near(fViewportOrigin.y() + offset.y() * scale.height())};
}

QRectF Mapping::ToDevice(const QRectF& rect) const {
    return QRectF(ToDevice(rect.topLeft()), ToDevice(rect.bottomRight())).normalized();
}

void Mapping::SetExtent(std::optional<QSizeF>& extent, QSizeF size) {
    const auto sane = [](double length) { return std::abs(length) >= 1 && std::abs(length) <= kFarthestPixel; };
    if (sane(size.width()) && sane(size.height())) extent = size;
}

void Mapping::ScaleExtent(std::optional<QSizeF>& extent, Parameters& parameters) {
    const auto ratio = [&] {
        const double denominator = parameters.Short();
        const double numerator = parameters.Short();
        return denominator == 0 ? 1 : numerator / denominator;
    };
    const double y = ratio();
    const double x = ratio();
    const QSizeF present = extent.value_or(fFrame);
    SetExtent(extent, {present.width() * x, present.height() * y});
}

bool Mapping::PlayViewport(Function kind, Parameters& parameters) {
    switch (kind) {
        case Function::SetViewportOrg: fViewportOrigin = parameters.PointYX(); return true;
        case Function::OffsetViewportOrg: fViewportOrigin += parameters.PointYX(); return true;
        case Function::SetViewportExt: SetExtent(fViewportExtent, SizeOf(parameters.PointYX())); return true;
        default: return false;
    }
}

bool Mapping::Play(Function kind, Parameters& parameters) {
    switch (kind) {
        case Function::SetMapMode: {
            const auto mode = static_cast<Mode>(parameters.Word());
            const bool physical = fMode > Mode::Text && fMode < Mode::Isotropic;
            if (physical && mode >= Mode::Isotropic) {
                // The scale stays until the file sets extents of its own.
                const QSizeF scale = Scale();
                fWindowExtent = QSizeF(fFrame.width() / scale.width(), fFrame.height() / scale.height());
                fViewportExtent.reset();
            }
            if (mode >= Mode::Text && mode <= Mode::Anisotropic) fMode = mode;
            return true;
        }
        case Function::SetWindowOrg: fWindowOrigin = parameters.PointYX(); return true;
        case Function::OffsetWindowOrg: fWindowOrigin += parameters.PointYX(); return true;
        case Function::SetWindowExt: SetExtent(fWindowExtent, SizeOf(parameters.PointYX())); return true;
        case Function::ScaleWindowExt: ScaleExtent(fWindowExtent, parameters); return true;
        case Function::ScaleViewportExt: ScaleExtent(fViewportExtent, parameters); return true;
        // A placeable file's own viewport is in the pixels of its author's screen.
        default: return !fPlaced && PlayViewport(kind, parameters);
    }
}

}  // namespace tavolin::metafile
