#pragma once

#include "core/drawing/print_fields.h"
#include "platform/metafile/device_context.h"

namespace tavolin::metafile {

/// Draws a text, with its print fields filled in. False when the record is no text.
bool PlayText(Function kind, Parameters& parameters, const Surface& surface, const TPrintFieldValues& values);

}  // namespace tavolin::metafile
