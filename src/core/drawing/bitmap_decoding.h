#pragma once

// Decides whether a device-independent bitmap can be drawn, and decodes it. The background check and the player take
// both from the one function here, so that a picture that the check passes is one that the player draws whole.

#include <cstdint>
#include <optional>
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
    /// Of a pixel of a packed bitmap, whose runs are decoded here; 0 for a bitmap of plain rows.
    unsigned RunBits = 0;
    /// Whether the header's kind can be drawn: its size, planes, bits, compression and colours.
    bool Drawable = false;

    /// The bytes from the header to the end of the first `rows` rows, at the least; of a packed bitmap, of all.
    std::uint64_t SizeWith(std::uint64_t rows) const;
};

/// Reads the header at the start of the bytes; throws `UnreadableRecord` when they do not hold it.
BitmapLayout ReadBitmapLayout(std::string_view bytes);

/// Takes the pixels of a bitmap that can be drawn.
class BitmapTarget {
public:
    virtual ~BitmapTarget() = default;
    /// Plain rows go to the image reader, whose limits the decision models: a file of its format that holds the
    /// bitmap, its header telling the rows that are held.
    virtual void ReadFile(std::string_view file) = 0;
    /// A packed bitmap of `width` by `height` pixels, before its runs set any of them.
    virtual void Begin(std::uint64_t width, std::uint64_t height) = 0;
    /// Opaque colours, 0xFFRRGGBB, of pixels that a run sets, along a line counted from the top, from the column on.
    virtual void Paint(std::uint64_t line, std::uint64_t column, std::span<const std::uint32_t> colours) = 0;
};

/// Decides whether the bitmap at the start of `bytes`, or the band of its first `rows` rows (a packed one is decoded
/// whole), can be drawn, and hands `target`, where there is one, what is drawn of it. Throws `UnreadableRecord` where
/// it cannot be drawn: the bytes hold less than the header claims, the header is of a kind that is not decoded, the
/// picture would be too large for the image reader, or the runs of a packed bitmap hold less than they claim, leave
/// their rows, or stop before the last pixel of the last row without their end. The pixels that the runs skip are not
/// painted, nor those past the width; an index past the colour table is black.
BitmapLayout DecodeBitmap(std::string_view bytes, std::optional<std::uint64_t> rows = std::nullopt,
                          BitmapTarget* target = nullptr);

}  // namespace tavolin::metafile
