#include "platform/metafile/bitmaps.h"

#include <cstring>
#include <new>
#include <span>

#include <QPainter>

#include "core/drawing/bitmap_decoding.h"
#include "platform/metafile/shapes.h"

namespace tavolin::metafile {
namespace {

/// Raster operations. Paper cannot be read back, so those that combine with it are drawn as transparency.
enum class Operation : std::uint32_t {
    Black = 0x00000042,
    InvertedSource = 0x00330008,
    SourceXor = 0x00660046,
    SourceAnd = 0x008800C6,
    Source = 0x00CC0020,
    SourceOr = 0x00EE0086,
    Brush = 0x00F00021,
    White = 0x00FF0062,
};

QImage WithTransparent(QImage image, QRgb color) {
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace(row, row + image.width(), color, qRgba(qRed(color), qGreen(color), qBlue(color), 0));
    }
    return image;
}

/// `packed` for an image of a packed bitmap, whose transparent pixels are those that its runs skip.
QImage Combined(QImage image, Operation operation, bool packed) {
    switch (operation) {
        case Operation::SourceAnd: return WithTransparent(std::move(image), qRgb(255, 255, 255));
        case Operation::SourceOr:
        case Operation::SourceXor: return WithTransparent(std::move(image), qRgb(0, 0, 0));
        case Operation::InvertedSource:
            if (!packed) image.convertTo(QImage::Format_RGB32);
            image.invertPixels();
            return image;
        default: return image;
    }
}

struct Transfer {
    Operation Combination;
    QRect Source;  ///< Counted from the top of the bitmap, unless `FromFirstRow`.
    QRectF Target;
    bool FromFirstRow = false;
    /// False for a block of the brush or of a colour.
    bool HasBitmap = true;
    /// Of a bitmap that holds only a band of the rows that its header tells.
    std::optional<std::uint64_t> BandRows;
};

/// Reads a height, a width, y and x.
QRect ReadBlock(Parameters& parameters) {
    const QPoint size = parameters.PointYX();
    return {parameters.PointYX(), QSize(size.x(), size.y())};
}

void FillBlock(const Transfer& transfer, const Surface& surface) {
    const QRectF target = surface.Context.Map.ToDevice(transfer.Target);
    if (transfer.Combination == Operation::Black) surface.Painter.fillRect(target, Qt::black);
    if (transfer.Combination == Operation::White) surface.Painter.fillRect(target, Qt::white);
    if (transfer.Combination == Operation::Brush) {
        surface.Painter.fillRect(target, DeviceBrush(surface.Context.Brush, surface.PixelsPerInch));
    }
}

/// Reads plain rows with Qt's image reader, and puts the pixels of packed ones into an image of their own.
class ImageTarget final : public BitmapTarget {
public:
    QImage Image;

    void ReadFile(std::string_view file) override {
        Image = QImage::fromData(QByteArrayView(file.data(), std::ssize(file)), "BMP");
        // The decision models the reader's limits, so where they differ, the player is at fault.
        if (Image.isNull()) throw UnreadableRecord();
        // The reader keeps the bitmap's colour table, which may be shorter than its pixels reach, and a painter would
        // take an index past it from whatever memory follows. It is black, as in a packed bitmap.
        const int held = Image.colorCount();
        if (held == 0) return;
        Image.setColorCount(1 << Image.depth());
        for (int index = held; index < Image.colorCount(); ++index) Image.setColor(index, qRgb(0, 0, 0));
    }

    void Begin(std::uint64_t width, std::uint64_t height) override {
        Image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
        if (Image.isNull()) throw std::bad_alloc();
        // The pixels that the runs skip leave the page as it was.
        Image.fill(Qt::transparent);
    }

    void Paint(std::uint64_t line, std::uint64_t column, std::span<const std::uint32_t> colours) override {
        QRgb* const pixels = reinterpret_cast<QRgb*>(Image.scanLine(static_cast<int>(line))) + column;
        std::memcpy(pixels, colours.data(), colours.size_bytes());
    }
};

QImage ImageOf(const Transfer& transfer, std::string_view bitmap, const Mapping& map) {
    ImageTarget target;
    const BitmapLayout layout = DecodeBitmap(bitmap, transfer.BandRows, &target);
    const QImage& whole = target.Image;
    QRect source = transfer.Source.normalized();
    if (transfer.FromFirstRow && layout.BottomUp) {
        source.moveTop(whole.height() - source.top() - source.height());
    }
    source &= whole.rect();

    const QPointF span = map.ToDevice(transfer.Target.bottomRight()) - map.ToDevice(transfer.Target.topLeft());
    const QImage part = source.isEmpty() ? whole : whole.copy(source);
    return Combined(part.mirrored((span.x() < 0) != (transfer.Source.width() < 0),
                                  (span.y() < 0) != (transfer.Source.height() < 0)),
                    transfer.Combination, layout.RunBits != 0);
}

void Draw(const Transfer& transfer, std::string_view bitmap, const Surface& surface, ImageCache& cache) {
    if (!transfer.HasBitmap) return FillBlock(transfer, surface);
    // A band of none of the rows draws nothing.
    if (transfer.BandRows == 0) return;
    auto cached = cache.find(bitmap.data());
    if (cached == cache.end()) {
        cached = cache.emplace(bitmap.data(), ImageOf(transfer, bitmap, surface.Context.Map)).first;
    }
    surface.Painter.drawImage(surface.Context.Map.ToDevice(transfer.Target), cached->second);
}

/// A bitmap may hold a band of the rows that its header tells, `count` of them from the `first`, in the order in which
/// they are stored. That part of the picture is drawn where the whole bitmap would put it.
Transfer InBand(Transfer transfer, int first, int count, std::string_view bitmap) {
    const BitmapLayout layout = ReadBitmapLayout(bitmap);
    QRect& source = transfer.Source;
    if (static_cast<std::uint64_t>(count) >= layout.Rows || layout.RowBytes == 0) return transfer;
    const int low = std::max(source.top(), first);
    const int high = std::max(low, std::min(source.top() + source.height(), first + count));
    // The rows of the target run down the page, those of a bitmap stored from the bottom up it.
    const int skipped = layout.BottomUp ? source.top() + source.height() - high : low - source.top();
    transfer.Target =
        QRectF(transfer.Target.left(), transfer.Target.top() + skipped, transfer.Target.width(), high - low);
    source = QRect(source.left(), low - first, source.width(), high - low);
    transfer.BandRows = count;
    return transfer;
}

Transfer ReadTransfer(Function kind, Parameters& parameters) {
    if (kind == Function::SetDibToDevice) {
        parameters.Word();  // the use of colours
        const int count = parameters.Word();
        const int first = parameters.Word();
        const QPoint source = parameters.PointYX();
        QRect target = ReadBlock(parameters);
        // A negative height puts the bitmap, upright all the same, above the point.
        if (target.height() < 0) {
            target = QRect(target.left(), target.top() + target.height(), target.width(), -target.height());
        }
        return InBand({Operation::Source, QRect(source, target.size()), target, true}, first, count, parameters.Rest());
    }

    // Without a bitmap these records have a spare word before the target.
    const bool hasBitmap = HoldsBitmap(kind, parameters.Rest().size());
    Transfer transfer{static_cast<Operation>(parameters.Long())};
    transfer.FromFirstRow = kind == Function::StretchDib;
    if (kind == Function::StretchDib) parameters.Word();  // the use of colours
    if (kind == Function::DibBitBlt) transfer.Source.moveTo(parameters.PointYX());
    if (kind == Function::DibStretchBlt || kind == Function::StretchDib) transfer.Source = ReadBlock(parameters);
    transfer.HasBitmap = kind != Function::PatBlt && hasBitmap;
    if (kind != Function::PatBlt && !hasBitmap) parameters.Word();
    const QRect target = ReadBlock(parameters);
    if (kind == Function::DibBitBlt) transfer.Source.setSize(target.size());
    transfer.Target = target;
    return transfer;
}

}  // namespace

QImage BitmapImage(std::string_view bytes, std::optional<std::uint64_t> bandRows) {
    ImageTarget target;
    DecodeBitmap(bytes, bandRows, &target);
    return std::move(target.Image);
}

bool PlayBitmap(Function kind, Parameters& parameters, const Surface& surface, ImageCache& cache) {
    switch (kind) {
        case Function::PatBlt:
        case Function::DibBitBlt:
        case Function::DibStretchBlt:
        case Function::StretchDib:
        case Function::SetDibToDevice: {
            const Transfer transfer = ReadTransfer(kind, parameters);
            Draw(transfer, parameters.Rest(), surface, cache);
            return true;
        }
        default: return false;
    }
}

}  // namespace tavolin::metafile
