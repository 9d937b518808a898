#include "platform/metafile/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainter>
#include <QPainterPath>

namespace tavolin::metafile {
namespace {

constexpr double kScreenPixelsPerInch = 96;
constexpr double kFinestVisibleLinesPerInch = 300;
constexpr double kWidestPen = 10000;

QPen DevicePen(const Surface& surface) {
    QPen pen = surface.Context.Pen;
    const double hairline = std::max(1.0, surface.PixelsPerInch / kFinestVisibleLinesPerInch);
    pen.setWidthF(std::clamp(pen.widthF() * std::abs(surface.Context.Map.Scale().width()), hairline, kWidestPen));
    if (pen.style() > Qt::SolidLine) {
        // Qt measures dashes in pen widths, so on paper those of a fine line would run together.
        const double stretch = std::max(1.0, 2 * surface.PixelsPerInch / kScreenPixelsPerInch / pen.widthF());
        QList<qreal> dashes = pen.dashPattern();
        for (qreal& length : dashes) length *= stretch;
        pen.setDashPattern(dashes);
    }
    return pen;
}

bool IsHatched(const QBrush& brush) {
    return brush.style() >= Qt::HorPattern && brush.style() <= Qt::DiagCrossPattern;
}

/// In a PDF, Qt's own hatching stays as fine as the device however the brush is scaled.
QImage HatchTile(const QBrush& brush) {
    constexpr int kTileSize = 8;
    QImage tile(kTileSize, kTileSize, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    QPainter(&tile).fillRect(tile.rect(), brush);
    return tile;
}

void Stroke(const Surface& surface, const QPainterPath& path) {
    if (!surface.Context.DrawsNothing) surface.Painter.strokePath(path, DevicePen(surface));
}

void FillAndStroke(const Surface& surface, QPainterPath path) {
    const DeviceContext& context = surface.Context;
    if (context.DrawsNothing) return;
    path.setFillRule(context.FillRule);
    if (IsHatched(context.Brush) && context.OpaqueBackground) surface.Painter.fillPath(path, context.BackColor);
    surface.Painter.setPen(DevicePen(surface));
    surface.Painter.setBrush(DeviceBrush(context.Brush, surface.PixelsPerInch));
    surface.Painter.drawPath(path);
}

QPainterPath ReadPolyline(Parameters& parameters, const Mapping& map, int count) {
    QPolygonF points;
    for (int i = 0; i < count; ++i) points << map.ToDevice(QPointF(parameters.PointXY()));
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

QPainterPath ReadPolygons(Parameters& parameters, const Mapping& map, std::size_t polygons) {
    Parameters counts(parameters.Bytes(2 * polygons));
    QPainterPath path;
    while (!counts.Rest().empty()) {
        path.addPath(ReadPolyline(parameters, map, counts.Word()));
        path.closeSubpath();
    }
    return path;
}

QPainterPath ReadBoxFigure(Function kind, Parameters& parameters, const Mapping& map) {
    const QPointF corner = kind == Function::RoundRect ? parameters.PointYX() : QPoint();
    const QSizeF radii = map.ToDevice(QRectF(QPointF(), corner / 2)).size();
    const QRectF box = map.ToDevice(parameters.RectReversed());
    QPainterPath path;
    if (kind == Function::Ellipse) {
        path.addEllipse(box);
    } else {
        path.addRoundedRect(box, radii.width(), radii.height());
    }
    return path;
}

/// Arcs run counter-clockwise on the device, between the rays through two points.
QPainterPath ReadArc(Function kind, Parameters& parameters, const Mapping& map) {
    const QPointF end = map.ToDevice(QPointF(parameters.PointYX()));
    const QPointF start = map.ToDevice(QPointF(parameters.PointYX()));
    const QRectF box = map.ToDevice(parameters.RectReversed());
    const auto angleOf = [&](QPointF point) {
        const QPointF ray = point - box.center();
        return qRadiansToDegrees(std::atan2(-ray.y() * box.width(), ray.x() * box.height()));
    };
    const double from = angleOf(start);
    const double sweep = angleOf(end) - from;

    QPainterPath path;
    path.arcMoveTo(box, from);
    path.arcTo(box, from, sweep > 0 ? sweep : sweep + 360);
    if (kind == Function::Pie) path.lineTo(box.center());
    if (kind != Function::Arc) path.closeSubpath();
    return path;
}

void PlayLineTo(Parameters& parameters, const Surface& surface) {
    DeviceContext& context = surface.Context;
    QPainterPath path(context.Map.ToDevice(context.Position));
    context.Position = parameters.PointYX();
    path.lineTo(context.Map.ToDevice(context.Position));
    Stroke(surface, path);
}

void PlayPixel(Parameters& parameters, const Surface& surface) {
    const QColor color = parameters.Rgb();
    surface.Painter.fillRect(QRectF(surface.Context.Map.ToDevice(QPointF(parameters.PointYX())), QSizeF(1, 1)), color);
}

}  // namespace

QBrush DeviceBrush(QBrush brush, int pixelsPerInch) {
    const double scale = pixelsPerInch / kScreenPixelsPerInch;
    if (IsHatched(brush)) brush = QBrush(HatchTile(brush));
    if (brush.style() > Qt::SolidPattern) brush.setTransform(QTransform::fromScale(scale, scale));
    return brush;
}

bool PlayShape(Function kind, Parameters& parameters, const Surface& surface) {
    const Mapping& map = surface.Context.Map;
    switch (kind) {
        case Function::MoveTo: surface.Context.Position = parameters.PointYX(); return true;
        case Function::LineTo: PlayLineTo(parameters, surface); return true;
        case Function::SetPixel: PlayPixel(parameters, surface); return true;
        case Function::Polyline: Stroke(surface, ReadPolyline(parameters, map, parameters.Word())); return true;
        case Function::Polygon: FillAndStroke(surface, ReadPolygons(parameters, map, 1)); return true;
        case Function::PolyPolygon:
            FillAndStroke(surface, ReadPolygons(parameters, map, parameters.Word()));
            return true;
        case Function::Rectangle:
        case Function::RoundRect:
        case Function::Ellipse: FillAndStroke(surface, ReadBoxFigure(kind, parameters, map)); return true;
        case Function::Arc: Stroke(surface, ReadArc(kind, parameters, map)); return true;
        case Function::Pie:
        case Function::Chord: FillAndStroke(surface, ReadArc(kind, parameters, map)); return true;
        default: return false;
    }
}

}  // namespace tavolin::metafile
