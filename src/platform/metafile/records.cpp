#include "platform/metafile/records.h"

namespace tavolin::metafile {

QColor Parameters::Rgb() {
    const QColor color{Byte(), Byte(), Byte()};
    Byte();
    return color;
}

QPoint Parameters::PointXY() {
    return {Short(), Short()};
}

QPoint Parameters::PointYX() {
    return PointXY().transposed();
}

QRectF Parameters::RectReversed() {
    const QPointF bottomRight = PointYX();
    return {QPointF(PointYX()), bottomRight};
}

}  // namespace tavolin::metafile
