#include "core/drawing/bitmap_decoding.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/drawing/record_reader.h"

namespace tavolin::metafile {
namespace {

/// Far beyond what a record can hold, and far from what the products below can overflow.
constexpr std::uint64_t kBeyondAnyRecord = std::uint64_t{1} << 40;
/// The image reader refuses pictures of more than 128 megabytes, at four bytes to the pixel whatever the bitmap's bits.
constexpr std::uint64_t kMostPixels = std::uint64_t{1} << 25;

constexpr std::size_t kOldHeaderSize = 12, kUsualHeaderSize = 40, kLongHeaderSize = 64, kMaskedHeaderSize = 108;
constexpr std::size_t kMostColours = 256;
constexpr std::uint32_t kPlain = 0, kRunsOf8 = 1, kRunsOf4 = 2, kBitFields = 3;

std::uint64_t Product(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > kBeyondAnyRecord / b ? kBeyondAnyRecord : a * b;
}

/// The kinds of header, bits and compression that the image reader decodes, and runs that are decoded here.
bool IsDecoded(std::size_t size, unsigned planes, unsigned depth, std::uint32_t compression) {
    constexpr std::array kSizes = {kOldHeaderSize, kUsualHeaderSize, kLongHeaderSize, kMaskedHeaderSize,
                                   std::size_t{124}};
    constexpr std::array kDepths = {1U, 4U, 8U, 16U, 24U, 32U};
    if (std::ranges::find(kSizes, size) == kSizes.end() || planes != 1) return false;
    if (std::ranges::find(kDepths, depth) == kDepths.end()) return false;
    switch (compression) {
        case kPlain: return true;
        case kRunsOf8: return depth == 8;
        case kRunsOf4: return depth == 4;
        case kBitFields: return depth == 16 || depth == 32;
        default: return false;
    }
}

/// Whether the masks of red, green and blue follow the header rather than stand in it.
bool MasksFollow(std::size_t headerSize) {
    return headerSize < kMaskedHeaderSize;
}

/// A mask of every bit leaves the reader no shift to scale its colour by. A header that holds the masks has one of
/// alpha too.
bool HasFullMask(std::string_view bitmap, std::size_t headerSize) {
    RecordReader masks(bitmap);
    masks.Bytes(MasksFollow(headerSize) ? headerSize : kUsualHeaderSize);
    for (int mask = 0; mask < (MasksFollow(headerSize) ? 3 : 4); ++mask) {
        if (masks.Long() == 0xFFFFFFFF) return true;
    }
    return false;
}

/// Whether the first `rows` rows can be drawn; those of a packed bitmap are decoded all together.
bool CanDraw(const BitmapLayout& layout, std::uint64_t rows) {
    const std::uint64_t decoded = layout.RowBytes == 0 ? layout.Rows : std::min(rows, layout.Rows);
    return layout.Drawable && Product(layout.Width, decoded) <= kMostPixels;
}

/// Walks the runs of a packed bitmap, its rows in the order in which they are stored, and hands `paint` the colour
/// indices of each piece of a row that they set, from the column on. The pixels that they skip are left out, and so
/// are those past the width.
template <typename PaintRun>
void ReadRuns(const BitmapLayout& layout, std::string_view bitmap, const PaintRun& paint) {
    constexpr std::uint8_t kEscape = 0, kEndOfRow = 0, kEnd = 1, kJump = 2;
    constexpr unsigned kLowBits = 0x0F;
    // A run may go past the width into the padding of its row, in whole words of a byte to the pixel, as readers keep
    // rows; one past that would go on in another row.
    const std::uint64_t room = (layout.Width + 3) / 4 * 4;
    RecordReader runs(bitmap);
    runs.Bytes(layout.PixelOffset);
    std::array<std::uint8_t, UINT8_MAX> indices{};
    std::uint64_t x = 0, y = 0;
    const auto put = [&](unsigned count) {
        const std::uint64_t from = std::exchange(x, x + count);
        if (x > room) throw UnreadableRecord();
        if (from < layout.Width)
            paint(y, from, std::span(indices).first(std::min<std::uint64_t>(count, layout.Width - from)));
    };
    // Pixels of 4 bits come two to the byte, the first in the high bits.
    const auto index = [&](std::uint8_t byte, unsigned pixel) -> std::uint8_t {
        return layout.RunBits == 8 ? byte : pixel % 2 == 0 ? byte >> 4 : byte & kLowBits;
    };
    while (y < layout.Rows) {
        // Runs that stop without their end before the last pixel of the last row are taken to be cut short.
        if (runs.Rest().empty()) {
            if (y + 1 == layout.Rows && x >= layout.Width) return;
            throw UnreadableRecord();
        }
        const std::uint8_t count = runs.Byte();
        const std::uint8_t value = runs.Byte();
        if (count != kEscape) {
            for (unsigned pixel = 0; pixel < count; ++pixel) indices[pixel] = index(value, pixel);
            put(count);
        } else if (value == kEndOfRow) {
            x = 0;
            ++y;
        } else if (value == kEnd) {
            return;
        } else if (value == kJump) {
            x += runs.Byte();
            y += runs.Byte();
            if (y > layout.Rows || x > room) throw UnreadableRecord();
        } else {
            // Of whole words, as the runs of pixels of 4 bits are padded too.
            const std::string_view held = runs.Bytes(layout.RunBits == 8 ? value + value % 2 : (value + 3) / 4 * 2);
            for (unsigned pixel = 0; pixel < value; ++pixel) {
                indices[pixel] = index(static_cast<std::uint8_t>(held[layout.RunBits == 8 ? pixel : pixel / 2]), pixel);
            }
            put(value);
        }
    }
}

/// The image reader's file of the first `rows` rows of a bitmap of plain rows. The band is a bitmap of its own rows:
/// its header tells their number, and no size of the whole.
std::string PlainFile(const BitmapLayout& layout, std::string_view bytes, std::uint64_t rows) {
    constexpr std::size_t kFileHeaderSize = 14;
    std::string file;
    file.reserve(kFileHeaderSize + bytes.size());
    file.append("BM").append(kFileHeaderSize - 2, '\0').append(bytes);
    const auto set = [&](std::size_t at, std::uint32_t value, int length) {
        for (int byte = 0; byte < length; ++byte) file[at + byte] = static_cast<char>(value >> 8 * byte);
    };
    set(2, static_cast<std::uint32_t>(file.size()), 4);
    set(10, static_cast<std::uint32_t>(kFileHeaderSize + layout.PixelOffset), 4);
    if (rows < layout.Rows) {
        const auto height = static_cast<std::uint32_t>(layout.BottomUp ? rows : -static_cast<std::int64_t>(rows));
        if (layout.HeaderSize == kOldHeaderSize) {
            set(kFileHeaderSize + 6, height, 2);
        } else {
            set(kFileHeaderSize + 8, height, 4);
            set(kFileHeaderSize + 20, 0, 4);
        }
    }
    return file;
}

/// The image reader leaves the pixels that the runs skip as its memory held them, so packed bitmaps are decoded here.
void Unpack(const BitmapLayout& layout, std::string_view bytes, BitmapTarget& target) {
    constexpr std::uint32_t kOpaque = 0xFF000000, kBlack = kOpaque, kColourBits = 0x00FFFFFF;
    // As the image reader draws an index past the colour table.
    std::array<std::uint32_t, kMostColours> colours{};
    colours.fill(kBlack);
    RecordReader table(bytes.substr(layout.HeaderSize));
    for (std::size_t colour = 0; colour < layout.Colours; ++colour) {
        colours[colour] = kOpaque | (table.Long() & kColourBits);
    }
    target.Begin(layout.Width, layout.Rows);
    std::array<std::uint32_t, UINT8_MAX> painted{};
    ReadRuns(layout, bytes, [&](std::uint64_t row, std::uint64_t column, std::span<const std::uint8_t> indices) {
        std::ranges::transform(indices, painted.begin(), [&](std::uint8_t index) { return colours[index]; });
        target.Paint(layout.BottomUp ? layout.Rows - 1 - row : row, column, std::span(painted).first(indices.size()));
    });
}

}  // namespace

std::uint64_t BitmapLayout::SizeWith(std::uint64_t rows) const {
    return PixelOffset + (RowBytes == 0 ? LeastPackedBytes : Product(RowBytes, std::min(rows, Rows)));
}

BitmapLayout ReadBitmapLayout(std::string_view bytes) {
    constexpr std::size_t kMasksSize = 12;
    constexpr std::uint64_t kBestCompression = 1024;
    constexpr std::uint64_t kBitsPerRowUnit = 32, kRowUnit = 4;

    RecordReader header(bytes);
    const std::size_t size = header.Long();
    const bool old = size == kOldHeaderSize;
    const auto length = [&]() -> std::int64_t {
        return old ? header.Short() : static_cast<std::int32_t>(header.Long());
    };
    const std::int64_t width = length();
    const std::int64_t height = length();
    const unsigned planes = header.Word();
    const unsigned depth = header.Word();
    const std::uint32_t compression = old ? kPlain : header.Long();
    if (!old) header.Bytes(12);  // the image's size and resolution
    std::size_t colors = old ? 0 : header.Long();
    const bool fewColours = depth > 8 || colors <= kMostColours;
    if (colors == 0 && depth <= 8) colors = std::size_t{1} << depth;

    BitmapLayout layout;
    layout.HeaderSize = size;
    layout.PixelOffset =
        size + colors * (old ? 3 : 4) + (compression == kBitFields && MasksFollow(size) ? kMasksSize : 0);
    layout.Rows = static_cast<std::uint64_t>(std::abs(height));
    layout.BottomUp = height > 0;
    layout.Width = static_cast<std::uint64_t>(std::abs(width));
    layout.Colours = colors;
    const std::uint64_t rowBits = Product(layout.Width, std::max(depth, 1U));
    if (compression == kPlain || compression == kBitFields) {
        layout.RowBytes = (rowBits + kBitsPerRowUnit - 1) / kBitsPerRowUnit * kRowUnit;
    } else {
        layout.RunBits = depth;
        // The reader wants a byte of them at the least.
        layout.LeastPackedBytes = std::max<std::uint64_t>(Product(rowBits / 8, layout.Rows) / kBestCompression, 1);
    }
    layout.Drawable = IsDecoded(size, planes, depth, compression) && fewColours && width > 0 && height != 0 &&
                      height != INT32_MIN && !(compression == kBitFields && HasFullMask(bytes, size));
    return layout;
}

BitmapLayout DecodeBitmap(std::string_view bytes, std::optional<std::uint64_t> rows, BitmapTarget* target) {
    const BitmapLayout layout = ReadBitmapLayout(bytes);
    const std::uint64_t held = std::min(rows.value_or(layout.Rows), layout.Rows);
    // A few bytes must not be able to claim a huge picture.
    if (layout.SizeWith(held) > bytes.size() || !CanDraw(layout, held)) throw UnreadableRecord();
    if (layout.RunBits != 0) {
        if (target) {
            Unpack(layout, bytes, *target);
        } else {
            ReadRuns(layout, bytes, [](std::uint64_t, std::uint64_t, std::span<const std::uint8_t>) {});
        }
    } else if (target) {
        target->ReadFile(PlainFile(layout, bytes, held));
    }
    return layout;
}

}  // namespace tavolin::metafile
