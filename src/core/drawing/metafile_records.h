#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/drawing/geometry.h"

namespace tavolin::metafile {

/// The records that are played. All others are skipped.
enum class Function : std::uint16_t {
    End = 0x0000,
    SaveDC = 0x001E,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetRop2 = 0x0104,
    SetPolyFillMode = 0x0106,
    SetTextCharExtra = 0x0108,
    RestoreDC = 0x0127,
    PaintRegion = 0x012B,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    OffsetWindowOrg = 0x020F,
    OffsetViewportOrg = 0x0211,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    OffsetClipRegion = 0x0220,
    FillRegion = 0x0228,
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    CreateBrush = 0x02FC,
    CreateBitmapIndirect = 0x02FD,
    Polygon = 0x0324,
    Polyline = 0x0325,
    ScaleWindowExt = 0x0410,
    ScaleViewportExt = 0x0412,
    ExcludeClipRect = 0x0415,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    CreateBitmap = 0x06FE,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    DibStretchBlt = 0x0B41,
    SetDibToDevice = 0x0D33,
    StretchDib = 0x0F43,
};

/// The options of `ExtTextOut` under which a rectangle follows them.
inline constexpr unsigned kFillRect = 0x02, kClipToRect = 0x04;
/// The style of a brush of `CreateBrush` that is followed by its hatch.
inline constexpr unsigned kHatchedBrush = 2;

struct Record {
    Function Kind;
    std::string_view Bytes;
    /// False when a record that is played holds less than its counts and sizes claim, or what cannot be played.
    bool Readable = true;
};

/// What a placeable header says of the picture's size.
struct Placement {
    Rect Bounds;
    int UnitsPerInch;
};

enum class Condition { NoMetafile, Damaged, Sound };

struct Contents {
    Condition State = Condition::NoMetafile;
    std::optional<Placement> Place;
    /// Up to the end record, or to the first record whose length is impossible; none when the file is no metafile.
    std::vector<Record> Records;
};

/// Splits a metafile into records that point into `bytes`. Played, a damaged file would draw part of its picture
/// without a word, so the file is damaged when its records stop before an end record of their own size, or when a
/// record that is played holds less than it claims or what cannot be played. A record of another kind is not looked
/// into. The size that the header gives is not: some writers count the placeable header in it.
Contents ReadContents(std::string_view bytes);

/// Whether a record that copies a bitmap holds one. Without it, the record has the length that its number tells.
bool HoldsBitmap(Function kind, std::size_t parameterBytes);

}  // namespace tavolin::metafile
