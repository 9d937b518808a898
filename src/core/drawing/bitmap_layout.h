#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace tavolin::metafile {

/// Where the rows of a device-independent bitmap begin, and how many bytes they take.
struct BitmapLayout {
    std::size_t HeaderSize = 0;
    /// Past the header, the colours and the masks.
    std::size_t PixelOffset = 0;
    std::uint64_t Rows = 0;
    bool BottomUp = false;
    /// Of one row as it is stored, padded to whole words of four bytes; 0 for a packed bitmap, whose rows differ.
    std::uint64_t RowBytes = 0;
    /// Of all rows of a packed bitmap at the least, as the best compression leaves them.
    std::uint64_t LeastPackedBytes = 0;
    /// In pixels.
    std::uint64_t Width = 0;
    /// Of the colour table after the header.
    std::size_t Colours = 0;
    /// Of a pixel of a packed bitmap, whose runs the reader decodes; 0 for a bitmap of plain rows.
    unsigned RunBits = 0;
    /// Whether the player decodes bitmaps of this header's kind: its size, planes, bits, compression and colours.
    bool Drawable = false;

    /// The bytes from the header to the end of the first `rows` rows, at the least; of a packed bitmap, of all.
    std::uint64_t SizeWith(std::uint64_t rows) const;
    /// Whether the player can decode the first `rows` rows; those of a packed bitmap are decoded all together.
    bool CanDraw(std::uint64_t rows) const;
    /// Hands `paint` the colour indices of a piece of a stored row that they set, from the column on.
    using PaintRun =
        std::function<void(std::uint64_t row, std::uint64_t column, std::span<const std::uint8_t> indices)>;
    /// Decodes the runs of a packed bitmap, its rows in the order in which they are stored. The pixels that they skip
    /// are left out, and so are those past the width. Throws `UnreadableRecord` where the runs hold less than they
    /// claim, leave their rows, or stop before the last pixel of the last row without their end.
    void ReadRuns(std::string_view bitmap, const PaintRun& paint) const;
};

/// Reads the header at the start of the bytes; throws `UnreadableRecord` when they do not hold it.
BitmapLayout ReadBitmapLayout(std::string_view bytes);

}  // namespace tavolin::metafile
