#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "support/little_endian.h"

namespace tavolin {

/// Words of two bytes, as a record stores them.
std::string Words(std::initializer_list<int> words);

/// Bytes as they are written, such as the runs of a packed bitmap.
std::string Bytes(std::initializer_list<int> bytes);

/// Red and blue as a bitmap's colour table stores them.
inline constexpr std::array<std::uint32_t, 2> kRedAndBlue = {0xFF0000, 0x0000FF};

/// A device-independent bitmap of `width` by `height` pixels behind a header of 40 bytes, packed in runs of `depth`
/// bits (8 or 4), with a table of two colours as it stores them, 0x00RRGGBB.
std::string PackedBitmap(int depth, int width, int height, std::array<std::uint32_t, 2> colours, std::string_view runs);

/// A bitmap in a file of the image reader's format, whose pixels begin `pixelOffset` bytes into the bitmap.
std::string BitmapFile(std::string_view bitmap, std::size_t pixelOffset);

}  // namespace tavolin
