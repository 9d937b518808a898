#include "support/damaged_records.h"

#include "mkyear/metafile_writer.h"
#include "support/metafile_bytes.h"

namespace tavolin {
namespace {

using namespace std::string_literals;
using enum metafile::Function;

struct BitmapHeader {
    int Size = 40;
    int Width = 2;
    int Height = 2;
    int Planes = 1;
    int Compression = 0;
    int Colours = 0;
};

/// A device-independent bitmap of 24 bits to the pixel: a header of 40 bytes and two rows of two pixels, of which the
/// header may claim others.
std::string Bitmap(BitmapHeader header = {}) {
    constexpr int kImageBytes = 16;
    return Words({header.Size,
                  0,
                  header.Width,
                  header.Width >> 16,
                  header.Height,
                  header.Height >> 16,
                  header.Planes,
                  24,
                  header.Compression,
                  0,
                  kImageBytes,
                  0,
                  0,
                  0,
                  0,
                  0,
                  header.Colours,
                  0,
                  0,
                  0}) +
           Words({0, 0xFF00, 0xFF, 0}) + Words({0xFFFF, 0xFFFF, 0, 0});
}

/// Two by two pixels of 8 bits, with all the colours that its header counts.
std::string IndexedBitmap(int colours) {
    return Words({40, 0, 2, 0, 2, 0, 1, 8, 0, 0, 8, 0, 0, 0, 0, 0, colours, 0, 0, 0}) +
           std::string(std::size_t{4} * colours, '\x7F') + Words({0x0100, 0, 0x0302, 0});
}

/// Two by two pixels of 16 bits, whose red takes the bits of `redMask`.
std::string MaskedBitmap(int redMask) {
    return Words({40, 0, 2, 0, 2, 0, 1, 16, 3, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +
           Words({redMask, redMask >> 16, 0x07E0, 0, 0x001F, 0}) + Words({0xF800, 0x001F, 0x07E0, 0});
}

/// Two by two pixels of 16 bits behind a header of 64 bytes, whose masks follow it as they follow one of 40.
std::string MaskedBitmapOf64(int redMask) {
    return Words({64, 0, 2, 0, 2, 0, 1, 16, 3, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + std::string(24, '\0') +
           Words({redMask, redMask >> 16, 0x07E0, 0, 0x001F, 0}) + Words({0xF800, 0x001F, 0x07E0, 0});
}

/// Two by two pixels of red and blue, packed in runs of 8 or 4 bits.
std::string PackedBitmap(int depth, const std::string& runs) {
    return tavolin::PackedBitmap(depth, 2, 2, kRedAndBlue, runs);
}

/// A record of a fixed kind, and the same without its last word.
DamagedRecord Fixed(std::string_view name, metafile::Function kind, std::initializer_list<int> words) {
    const std::string whole = Words(words);
    return {name, kind, whole, whole.substr(0, whole.size() - 2)};
}

}  // namespace

std::vector<DamagedRecord> DamagedRecords() {
    constexpr int kCopy = 0x0020, kCopyHigh = 0x00CC;
    const std::string region = Words({0, 6, 0, 0, 34, 1, 2, 0, 0, 50, 50});
    const std::string band = Words({0, 50, 0, 50, 2});
    return {
        Fixed("SetBkMode", SetBkMode, {1}),
        Fixed("SetMapMode", SetMapMode, {8}),
        Fixed("SetRop2", SetRop2, {13}),
        Fixed("SetPolyFillMode", SetPolyFillMode, {2}),
        Fixed("SetTextCharExtra", SetTextCharExtra, {3}),
        Fixed("RestoreDC", RestoreDC, {-1}),
        Fixed("PaintRegion", PaintRegion, {0}),
        Fixed("SelectClipRegion", SelectClipRegion, {0}),
        Fixed("SelectObject", SelectObject, {0}),
        Fixed("SetTextAlign", SetTextAlign, {24}),
        Fixed("DeleteObject", DeleteObject, {0}),
        Fixed("SetBkColor", SetBkColor, {0xFF, 0}),
        Fixed("SetTextColor", SetTextColor, {0xFF, 0}),
        Fixed("SetWindowOrg", SetWindowOrg, {0, 0}),
        Fixed("SetWindowExt", SetWindowExt, {100, 200}),
        Fixed("SetViewportOrg", SetViewportOrg, {5, 5}),
        Fixed("SetViewportExt", SetViewportExt, {100, 200}),
        Fixed("OffsetWindowOrg", OffsetWindowOrg, {5, 5}),
        Fixed("OffsetViewportOrg", OffsetViewportOrg, {5, 5}),
        Fixed("LineTo", LineTo, {50, 90}),
        Fixed("MoveTo", MoveTo, {10, 10}),
        Fixed("OffsetClipRegion", OffsetClipRegion, {5, 5}),
        Fixed("FillRegion", FillRegion, {0, 0}),
        Fixed("ScaleWindowExt", ScaleWindowExt, {2, 1, 2, 1}),
        Fixed("ScaleViewportExt", ScaleViewportExt, {2, 1, 2, 1}),
        Fixed("ExcludeClipRect", ExcludeClipRect, {50, 50, 10, 10}),
        Fixed("IntersectClipRect", IntersectClipRect, {90, 190, 0, 0}),
        Fixed("Ellipse", Ellipse, {90, 190, 10, 10}),
        Fixed("Rectangle", Rectangle, {90, 190, 10, 10}),
        Fixed("SetPixel", SetPixel, {0xFF, 0, 50, 50}),
        Fixed("CreatePen", CreatePen, {0, 3, 0, 0xFF, 0}),
        Fixed("RoundRect", RoundRect, {20, 20, 90, 190, 10, 10}),
        Fixed("PatBlt", PatBlt, {0x0062, 0x00FF, 50, 50, 10, 10}),
        Fixed("Arc", Arc, {0, 50, 50, 100, 100, 100, 0, 0}),
        Fixed("Pie", Pie, {0, 50, 50, 100, 100, 100, 0, 0}),
        Fixed("Chord", Chord, {0, 50, 50, 100, 100, 100, 0, 0}),
        Fixed("CreateFont", CreateFont, {-20, 0, 0, 0, 700, 1, 0, 0, 0}),
        {"CreateBrush", CreateBrush, Words({0, 0xFF, 0}), Words({2, 0xFF, 0})},
        Fixed("CreateBrush hatched", CreateBrush, {2, 0xFF, 0, 3}),
        {"Polyline", Polyline, Words({2, 10, 10, 190, 90}), Words({30000, 10, 10, 190, 90})},
        {"Polygon", Polygon, Words({3, 10, 10, 190, 90, 10, 90}), Words({4, 10, 10, 190, 90, 10, 90})},
        {"PolyPolygon", PolyPolygon, Words({2, 3, 1, 10, 10, 190, 90, 10, 90, 50, 50}),
         Words({2, 3, 2, 10, 10, 190, 90, 10, 90, 50, 50})},
        {"TextOut", TextOut, "\5\0Hello\0"s + Words({50, 10}), "\xFF\xFFHello\0"s + Words({50, 10})},
        {"ExtTextOut", ExtTextOut, Words({50, 10, 2, 0}) + "AB", Words({50, 10, 2, 4}) + "AB"},
        {"ExtTextOut with a rectangle", ExtTextOut, Words({50, 10, 2, 6, 0, 0, 100, 100}) + "AB",
         Words({50, 10, 3, 6, 0, 0, 100, 100}) + "AB"},
        {"CreateRegion", CreateRegion, region + band, Words({0, 6, 0, 0, 34, 2, 2, 0, 0, 50, 50}) + band},
        {"CreateRegion band", CreateRegion, region + band, region + Words({4, 0, 50, 0, 50})},
        {"DibCreatePatternBrush", DibCreatePatternBrush, Words({5, 0}) + Bitmap(),
         Words({5, 0}) + Bitmap({.Height = 3})},
        {"DibBitBlt", DibBitBlt, Words({kCopy, kCopyHigh, 0, 0, 2, 2, 10, 10}) + Bitmap(),
         Words({kCopy, kCopyHigh, 0, 0, 2, 2, 10, 10}) + Bitmap({.Colours = 2})},
        {"DibStretchBlt", DibStretchBlt, Words({kCopy, kCopyHigh, 2, 2, 0, 0, 50, 50, 10, 10}) + Bitmap(),
         Words({kCopy, kCopyHigh, 2, 2, 0, 0, 50, 50, 10, 10}) + Bitmap({.Width = 3})},
        {"StretchDib", StretchDib, Words({kCopy, kCopyHigh, 0, 2, 2, 0, 0, 50, 50, 10, 10}) + Bitmap(),
         Words({kCopy, kCopyHigh, 0, 2, 2, 0, 0, 50, 50, 10, 10}) + Bitmap({.Size = 44})},
        {"SetDibToDevice", SetDibToDevice, Words({0, 2, 0, 0, 0, 2, 2, 10, 10}) + Bitmap(),
         Words({0, 3, 0, 0, 0, 2, 2, 10, 10}) + Bitmap({.Height = 3})},
        // Values that the records hold in full, but that cannot be played.
        {"SetMapMode none", SetMapMode, Words({1}), Words({0})},
        {"SetMapMode past the last", SetMapMode, Words({8}), Words({9})},
        {"StretchDib of too many colours", StretchDib,
         Words({kCopy, kCopyHigh, 0, 2, 2, 0, 0, 50, 50, 10, 10}) + IndexedBitmap(256),
         Words({kCopy, kCopyHigh, 0, 2, 2, 0, 0, 50, 50, 10, 10}) + IndexedBitmap(300)},
        {"DibBitBlt of no planes", DibBitBlt, Words({kCopy, kCopyHigh, 0, 0, 2, 2, 10, 10}) + Bitmap(),
         Words({kCopy, kCopyHigh, 0, 0, 2, 2, 10, 10}) + Bitmap({.Planes = 0})},
        {"DibStretchBlt packed at 24 bits", DibStretchBlt,
         Words({kCopy, kCopyHigh, 2, 2, 0, 0, 50, 50, 10, 10}) + Bitmap(),
         Words({kCopy, kCopyHigh, 2, 2, 0, 0, 50, 50, 10, 10}) + Bitmap({.Compression = 1})},
        {"SetDibToDevice of no header size", SetDibToDevice, Words({0, 2, 0, 0, 0, 2, 2, 10, 10}) + Bitmap(),
         Words({0, 2, 0, 0, 0, 2, 2, 10, 10}) + Bitmap({.Size = 32})},
        {"DibBitBlt of a mask of every bit", DibBitBlt,
         Words({kCopy, kCopyHigh, 0, 0, 2, 2, 10, 10}) + MaskedBitmap(0xF800),
         Words({kCopy, kCopyHigh, 0, 0, 2, 2, 10, 10}) + MaskedBitmap(-1)},
        {"StretchDib of a mask of every bit behind a header of 64 bytes", StretchDib,
         Words({kCopy, kCopyHigh, 0, 2, 2, 0, 0, 50, 50, 10, 10}) + MaskedBitmapOf64(0xF800),
         Words({kCopy, kCopyHigh, 0, 2, 2, 0, 0, 50, 50, 10, 10}) + MaskedBitmapOf64(-1)},
        {"DibStretchBlt of runs that stop before the last row", DibStretchBlt,
         Words({kCopy, kCopyHigh, 2, 2, 0, 0, 50, 50, 10, 10}) + PackedBitmap(8, Words({0x0102, 0, 0x0002, 0x0100})),
         Words({kCopy, kCopyHigh, 2, 2, 0, 0, 50, 50, 10, 10}) + PackedBitmap(8, Words({0x0102, 0}))},
        {"DibBitBlt of runs that jump out of the bitmap", DibBitBlt,
         Words({kCopy, kCopyHigh, 0, 0, 2, 2, 10, 10}) + PackedBitmap(8, Words({0x0102, 0, 0x0002, 0x0100})),
         Words({kCopy, kCopyHigh, 0, 0, 2, 2, 10, 10}) + PackedBitmap(8, Words({0x0102, 0x0200, 0x0500, 0x0100}))},
        {"StretchDib of a run that goes on past its row", StretchDib,
         Words({kCopy, kCopyHigh, 0, 2, 2, 0, 0, 50, 50, 10, 10}) + PackedBitmap(8, Words({0x0102, 0, 0x0002, 0x0100})),
         Words({kCopy, kCopyHigh, 0, 2, 2, 0, 0, 50, 50, 10, 10}) +
             PackedBitmap(8, Words({0x0105, 0, 0x0002, 0x0100}))},
        {"SetDibToDevice of runs of which the last holds none of its pixels", SetDibToDevice,
         Words({0, 2, 0, 0, 0, 2, 2, 10, 10}) + PackedBitmap(4, Words({0x1002, 0, 0x0102, 0x0100})),
         Words({0, 2, 0, 0, 0, 2, 2, 10, 10}) + PackedBitmap(4, Words({0x1002, 0, 0x0300}))},
        {"DibCreatePatternBrush of a negative width", DibCreatePatternBrush, Words({5, 0}) + Bitmap(),
         Words({5, 0}) + Bitmap({.Width = -2})},
    };
}

std::string MetafileWithRecord(metafile::Function kind, std::string_view parameters) {
    return MetafileWriter().Record(static_cast<std::uint16_t>(kind), {}, parameters).Bytes();
}

}  // namespace tavolin
