#include "core/drawing/record_reader.h"

namespace tavolin::metafile {

std::string_view RecordReader::Bytes(std::size_t count) {
    if (count > fRest.size()) throw UnreadableRecord();
    const std::string_view bytes = fRest.substr(0, count);
    fRest.remove_prefix(count);
    return bytes;
}

std::string_view RecordReader::Text(std::size_t length) {
    return Bytes(length + length % 2).substr(0, length);
}

std::uint16_t RecordReader::Word() {
    const std::uint8_t low = Byte();
    return static_cast<std::uint16_t>(Byte() << 8 | low);
}

std::uint32_t RecordReader::Long() {
    const std::uint16_t low = Word();
    return static_cast<std::uint32_t>(Word()) << 16 | low;
}

}  // namespace tavolin::metafile
