#pragma once

#include "platform/metafile/device_context.h"

namespace tavolin::metafile {

/// Draws a line or a figure. False when the record is neither.
bool PlayShape(Function kind, Parameters& parameters, const Surface& surface);

/// A brush whose hatching or pattern is as coarse on the device as on a screen.
QBrush DeviceBrush(QBrush brush, int pixelsPerInch);

}  // namespace tavolin::metafile
