#include "core/drawing/bitmap_layout.h"

#include <algorithm>
#include <cstdlib>

#include "core/drawing/metafile_records.h"

namespace tavolin::metafile {
namespace {

/// Far beyond what a record can hold, and far from what the products below can overflow.
constexpr std::uint64_t kBeyondAnyRecord = std::uint64_t{1} << 40;

std::uint64_t Product(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > kBeyondAnyRecord / b ? kBeyondAnyRecord : a * b;
}

}  // namespace

std::uint64_t BitmapLayout::SizeWith(std::uint64_t rows) const {
    return PixelOffset + (RowBytes == 0 ? LeastPackedBytes : Product(RowBytes, std::min(rows, Rows)));
}

BitmapLayout ReadBitmapLayout(std::string_view bytes) {
    constexpr std::size_t kOldHeaderSize = 12, kUsualHeaderSize = 40, kMasksSize = 12;
    constexpr std::uint32_t kPlain = 0, kBitFields = 3;
    constexpr std::uint64_t kBestCompression = 1024;
    constexpr std::uint64_t kBitsPerRowUnit = 32, kRowUnit = 4;

    RecordReader header(bytes);
    const std::size_t size = header.Long();
    const bool old = size == kOldHeaderSize;
    const auto length = [&]() -> std::int64_t {
        return old ? header.Word() : static_cast<std::int32_t>(header.Long());
    };
    const std::int64_t width = length();
    const std::int64_t height = length();
    header.Word();  // planes
    const unsigned depth = header.Word();
    const std::uint32_t compression = old ? kPlain : header.Long();
    if (!old) header.Bytes(12);  // the image's size and resolution
    std::size_t colors = old ? 0 : header.Long();
    if (colors == 0 && depth <= 8) colors = std::size_t{1} << depth;

    BitmapLayout layout;
    layout.HeaderSize = size;
    layout.PixelOffset =
        size + colors * (old ? 3 : 4) + (compression == kBitFields && size == kUsualHeaderSize ? kMasksSize : 0);
    layout.Rows = static_cast<std::uint64_t>(std::abs(height));
    layout.BottomUp = height > 0;
    const std::uint64_t rowBits = Product(static_cast<std::uint64_t>(std::abs(width)), std::max(depth, 1U));
    if (compression == kPlain || compression == kBitFields) {
        layout.RowBytes = (rowBits + kBitsPerRowUnit - 1) / kBitsPerRowUnit * kRowUnit;
    } else {
        layout.LeastPackedBytes = Product(rowBits / 8, layout.Rows) / kBestCompression;
    }
    return layout;
}

}  // namespace tavolin::metafile
