#pragma once

#include <QColor>
#include <QPoint>
#include <QRectF>

#include "core/drawing/metafile_records.h"
#include "core/drawing/record_reader.h"

namespace tavolin::metafile {

/// Reads the values of a record in turn, as Qt draws with them.
class Parameters : public RecordReader {
public:
    using RecordReader::RecordReader;

    QColor Rgb();
    QPoint PointXY();
    /// Most records store their arguments last to first: y before x, and bottom, right, top, left.
    QPoint PointYX();
    QRectF RectReversed();
};

}  // namespace tavolin::metafile
