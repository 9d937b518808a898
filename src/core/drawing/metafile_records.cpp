#include "core/drawing/metafile_records.h"

#include "core/drawing/bitmap_decoding.h"
#include "core/drawing/record_reader.h"

namespace tavolin::metafile {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kHeaderLength = 18;
constexpr std::size_t kRecordHeadLength = 6;
constexpr unsigned kInMemory = 1, kOnDisk = 2;
constexpr unsigned kTextMode = 1, kAnisotropicMode = 8;

std::optional<Placement> ReadPlacement(RecordReader& file) {
    if (RecordReader(file).Long() != kPlaceableKey) return std::nullopt;
    file.Bytes(6);  // the key and a handle
    Placement place{};
    place.Bounds.Left = file.Short();
    place.Bounds.Top = file.Short();
    place.Bounds.Right = file.Short();
    place.Bounds.Bottom = file.Short();
    place.UnitsPerInch = file.Word();
    file.Bytes(6);  // reserved, and a checksum that many writers get wrong
    const bool usable = place.UnitsPerInch > 0 && place.Bounds.Width() != 0 && place.Bounds.Height() != 0;
    return usable ? std::optional(place) : std::nullopt;
}

/// The operation, the source and the target, and a spare word when there is no bitmap.
void SkipTransfer(Function kind, RecordReader& record) {
    const bool hasBitmap = HoldsBitmap(kind, record.Rest().size());
    const std::size_t fixed = kind == Function::DibBitBlt ? 16 : kind == Function::DibStretchBlt ? 20 : 22;
    record.Bytes(fixed + (hasBitmap ? 0 : 2));
    if (hasBitmap) DecodeBitmap(record.Rest());
}

void SkipPolygons(RecordReader& record) {
    RecordReader counts(record.Bytes(std::size_t{2} * record.Word()));
    std::size_t points = 0;
    while (!counts.Rest().empty()) points += counts.Word();
    record.Bytes(4 * points);
}

/// Bands of pairs of edges, each band with its count before and after it.
void SkipRegion(RecordReader& record) {
    record.Bytes(10);  // chain, type, count and size
    const unsigned bands = record.Word();
    record.Bytes(10);  // the longest band and the bounds
    for (unsigned band = 0; band < bands; ++band) {
        const std::size_t edges = record.Word();
        record.Bytes(4 + 4 * (edges / 2) + 2);
    }
}

/// Reads a record as far as its player does, and throws `UnreadableRecord` where it holds less than that or a value
/// that the player cannot play.
void SkipPlayed(Function kind, RecordReader record) {
    using enum Function;
    switch (kind) {
        case End:
        case SaveDC:
        case CreatePalette:
        case CreatePatternBrush:
        case CreateBitmap:
        case CreateBitmapIndirect: return;
        // A mode that does not exist would leave the scale of the one before it.
        case SetMapMode:
            if (const unsigned mode = record.Word(); mode < kTextMode || mode > kAnisotropicMode) {
                throw UnreadableRecord();
            }
            return;
        case SetBkMode:
        case SetRop2:
        case SetPolyFillMode:
        case SetTextCharExtra:
        case RestoreDC:
        case PaintRegion:
        case SelectClipRegion:
        case SelectObject:
        case SetTextAlign:
        case DeleteObject: record.Bytes(2); return;
        case SetBkColor:
        case SetTextColor:
        case SetWindowOrg:
        case SetWindowExt:
        case SetViewportOrg:
        case SetViewportExt:
        case OffsetWindowOrg:
        case OffsetViewportOrg:
        case LineTo:
        case MoveTo:
        case OffsetClipRegion:
        case FillRegion: record.Bytes(4); return;
        case ScaleWindowExt:
        case ScaleViewportExt:
        case ExcludeClipRect:
        case IntersectClipRect:
        case Ellipse:
        case Rectangle:
        case SetPixel: record.Bytes(8); return;
        case CreatePen: record.Bytes(10); return;
        case RoundRect:
        // A block of the brush's colour claims no bitmap.
        case PatBlt: record.Bytes(12); return;
        case Arc:
        case Pie:
        case Chord: record.Bytes(16); return;
        // The face's name has no length of its own: it ends with a nul, or with the record.
        case CreateFont: record.Bytes(18); return;
        case CreateBrush: record.Bytes(record.Word() == kHatchedBrush ? 6 : 4); return;
        case Polyline:
        case Polygon: record.Bytes(std::size_t{4} * record.Word()); return;
        case PolyPolygon: SkipPolygons(record); return;
        case TextOut: {
            record.Text(record.Word());
            record.Bytes(4);
            return;
        }
        // Many writers leave out the widths of the characters that may follow the text.
        case ExtTextOut: {
            record.Bytes(4);
            const std::size_t length = record.Word();
            if (record.Word() & (kFillRect | kClipToRect)) record.Bytes(8);
            record.Text(length);
            return;
        }
        case CreateRegion: SkipRegion(record); return;
        case DibCreatePatternBrush: {
            record.Bytes(4);
            DecodeBitmap(record.Rest());
            return;
        }
        // Its bitmap may hold a band of the rows that its header tells.
        case SetDibToDevice: {
            record.Bytes(2);
            const std::uint64_t rows = record.Word();
            record.Bytes(14);
            DecodeBitmap(record.Rest(), rows);
            return;
        }
        case DibBitBlt:
        case DibStretchBlt:
        case StretchDib: SkipTransfer(kind, record); return;
    }
}

bool IsReadable(Function kind, std::string_view parameters) {
    try {
        SkipPlayed(kind, RecordReader(parameters));
        return true;
    } catch (const UnreadableRecord&) {
        return false;
    }
}

}  // namespace

bool HoldsBitmap(Function kind, std::size_t parameterBytes) {
    return parameterBytes != std::size_t{2} * (static_cast<unsigned>(kind) >> 8);
}

Contents ReadContents(std::string_view bytes) {
    Contents contents;
    RecordReader file(bytes);
    try {
        contents.Place = ReadPlacement(file);
        RecordReader header(file.Bytes(kHeaderLength));
        const unsigned type = header.Word();
        if ((type != kInMemory && type != kOnDisk) || header.Word() != kHeaderLength / 2) return contents;
    } catch (const UnreadableRecord&) {
        return contents;
    }

    // A file cut short, or zero-filled from the kind of a record on, has no end record of its size.
    bool ended = false;
    bool readable = true;
    for (std::size_t rest = file.Rest().size(); rest > 0; rest = file.Rest().size()) {
        // Sizes are counted in words of two bytes.
        const std::size_t length = rest < kRecordHeadLength ? 0 : std::size_t{2} * file.Long();
        if (length < kRecordHeadLength || length > rest) break;
        const auto kind = static_cast<Function>(file.Word());
        if (kind == Function::End) {
            ended = length == kRecordHeadLength;
            break;
        }
        const std::string_view parameters = file.Bytes(length - kRecordHeadLength);
        contents.Records.push_back({kind, parameters, IsReadable(kind, parameters)});
        readable = readable && contents.Records.back().Readable;
    }
    contents.State = ended && readable ? Condition::Sound : Condition::Damaged;
    return contents;
}

}  // namespace tavolin::metafile
