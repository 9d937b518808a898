#include "platform/metafile/records.h"

namespace tavolin::metafile {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kHeaderLength = 18;
constexpr std::size_t kRecordHeadLength = 6;

std::optional<Placement> ReadPlacement(Parameters& file) {
    if (Parameters(file).Long() != kPlaceableKey) return std::nullopt;
    file.Bytes(6);  // the key and a handle
    const QPoint topLeft = file.PointXY();
    const Placement place{QRectF(QPointF(topLeft), QPointF(file.PointXY())), file.Word()};
    file.Bytes(6);  // reserved, and a checksum that many writers get wrong
    const bool usable = place.UnitsPerInch > 0 && place.Bounds.width() != 0 && place.Bounds.height() != 0;
    return usable ? std::optional(place) : std::nullopt;
}

}  // namespace

std::string_view Parameters::Bytes(std::size_t count) {
    if (count > fRest.size()) throw ShortRecord();
    const std::string_view bytes = fRest.substr(0, count);
    fRest.remove_prefix(count);
    return bytes;
}

std::string_view Parameters::Text(std::size_t length) {
    return Bytes(length + length % 2).substr(0, length);
}

std::uint16_t Parameters::Word() {
    const std::uint8_t low = Byte();
    return static_cast<std::uint16_t>(Byte() << 8 | low);
}

std::uint32_t Parameters::Long() {
    const std::uint16_t low = Word();
    return static_cast<std::uint32_t>(Word()) << 16 | low;
}

QColor Parameters::Rgb() {
    const QColor color{Byte(), Byte(), Byte()};
    Byte();
    return color;
}

QPoint Parameters::PointXY() {
    return {Short(), Short()};
}

QPoint Parameters::PointYX() {
    return PointXY().transposed();
}

QRectF Parameters::RectReversed() {
    const QPointF bottomRight = PointYX();
    return {QPointF(PointYX()), bottomRight};
}

Contents ReadContents(std::string_view bytes) {
    Contents contents;
    try {
        Parameters file(bytes);
        contents.Place = ReadPlacement(file);
        file.Bytes(kHeaderLength);
        while (true) {
            const std::size_t length = std::size_t{2} * file.Long();
            const auto kind = static_cast<Function>(file.Word());
            if (kind == Function::End || length < kRecordHeadLength) return contents;
            contents.Records.push_back({kind, file.Bytes(length - kRecordHeadLength)});
        }
    } catch (const ShortRecord&) {
        return contents;
    }
}

}  // namespace tavolin::metafile
