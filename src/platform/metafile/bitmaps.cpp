#include "platform/metafile/bitmaps.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>

#include "core/drawing/bitmap_layout.h"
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

QImage Combined(QImage image, Operation operation) {
    switch (operation) {
        case Operation::SourceAnd: return WithTransparent(std::move(image), qRgb(255, 255, 255));
        case Operation::SourceOr:
        case Operation::SourceXor: return WithTransparent(std::move(image), qRgb(0, 0, 0));
        case Operation::InvertedSource:
            image.convertTo(QImage::Format_RGB32);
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

QImage ImageOf(const Transfer& transfer, std::string_view bitmap, const Mapping& map) {
    const QImage whole = DecodeBitmap(bitmap);
    if (whole.isNull()) return {};
    QRect source = transfer.Source.normalized();
    if (transfer.FromFirstRow && ReadBitmapLayout(bitmap).BottomUp) {
        source.moveTop(whole.height() - source.top() - source.height());
    }
    source &= whole.rect();

    const QPointF span = map.ToDevice(transfer.Target.bottomRight()) - map.ToDevice(transfer.Target.topLeft());
    const QImage part = source.isEmpty() ? whole : whole.copy(source);
    return Combined(part.mirrored((span.x() < 0) != (transfer.Source.width() < 0),
                                  (span.y() < 0) != (transfer.Source.height() < 0)),
                    transfer.Combination);
}

void Draw(const Transfer& transfer, std::string_view bitmap, const Surface& surface, ImageCache& cache) {
    const auto [cached, isNew] = cache.try_emplace(bitmap.data());
    if (isNew) cached->second = ImageOf(transfer, bitmap, surface.Context.Map);
    if (cached->second.isNull()) return FillBlock(transfer, surface);
    surface.Painter.drawImage(surface.Context.Map.ToDevice(transfer.Target), cached->second);
}

Transfer ReadTransfer(Function kind, Parameters& parameters) {
    if (kind == Function::SetDibToDevice) {
        parameters.Bytes(6);  // the use of colours, and the band of rows
        const QPoint source = parameters.PointYX();
        const QRect target = ReadBlock(parameters);
        return {Operation::Source, QRect(source, target.size()), target, true};
    }

    // Without a bitmap these records have a spare word before the target.
    const bool hasBitmap = HoldsBitmap(kind, parameters.Rest().size());
    Transfer transfer{static_cast<Operation>(parameters.Long())};
    transfer.FromFirstRow = kind == Function::StretchDib;
    if (kind == Function::StretchDib) parameters.Word();  // the use of colours
    if (kind == Function::DibBitBlt) transfer.Source.moveTo(parameters.PointYX());
    if (kind == Function::DibStretchBlt || kind == Function::StretchDib) transfer.Source = ReadBlock(parameters);
    if (kind != Function::PatBlt && !hasBitmap) parameters.Word();
    const QRect target = ReadBlock(parameters);
    if (kind == Function::DibBitBlt) transfer.Source.setSize(target.size());
    transfer.Target = target;
    return transfer;
}

}  // namespace

QImage DecodeBitmap(std::string_view bytes) {
    constexpr quint32 kFileHeaderSize = 14;
    BitmapLayout layout;
    try {
        layout = ReadBitmapLayout(bytes);
    } catch (const ShortRecord&) {
        return {};
    }
    // A few bytes must not be able to claim a huge picture.
    if (layout.SizeWith(layout.Rows) > bytes.size()) return {};

    QByteArray file("BM");
    QDataStream header(&file, QIODevice::Append);
    header.setByteOrder(QDataStream::LittleEndian);
    header << static_cast<quint32>(kFileHeaderSize + bytes.size()) << quint32{0}
           << static_cast<quint32>(kFileHeaderSize + layout.PixelOffset);
    return QImage::fromData(file.append(bytes.data(), std::ssize(bytes)), "BMP");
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
