#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include <QImage>

#include "platform/metafile/device_context.h"

namespace tavolin::metafile {

/// The pictures of a metafile by the address of their bytes. A PDF holds one copy of an image that is drawn again.
using ImageCache = std::unordered_map<const char*, QImage>;

/// A device-independent bitmap, or the band of its first `bandRows` rows; throws `UnreadableRecord` when it cannot be
/// drawn.
QImage BitmapImage(std::string_view bytes, std::optional<std::uint64_t> bandRows = std::nullopt);

/// Draws a bitmap or a filled block. False when the record is neither.
bool PlayBitmap(Function kind, Parameters& parameters, const Surface& surface, ImageCache& cache);

}  // namespace tavolin::metafile
