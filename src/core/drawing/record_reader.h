#pragma once

#include <cstdint>
#include <string_view>

namespace tavolin::metafile {

/// Thrown when a record is shorter than its content needs, or holds what its player cannot read.
struct UnreadableRecord {};

/// Reads the little-endian values of a record in turn. Every value of a picture passes through it, so it is inline.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : fRest(bytes) {}

    std::string_view Rest() const { return fRest; }

    std::string_view Bytes(std::size_t count) {
        if (count > fRest.size()) throw UnreadableRecord();
        const std::string_view bytes = fRest.substr(0, count);
        fRest.remove_prefix(count);
        return bytes;
    }

    /// A text with its padding to an even length.
    std::string_view Text(std::size_t length) { return Bytes(length + length % 2).substr(0, length); }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Bytes(1).front()); }

    std::uint16_t Word() {
        const std::uint8_t low = Byte();
        return static_cast<std::uint16_t>(Byte() << 8 | low);
    }

    std::int16_t Short() { return static_cast<std::int16_t>(Word()); }

    std::uint32_t Long() {
        const std::uint16_t low = Word();
        return static_cast<std::uint32_t>(Word()) << 16 | low;
    }

private:
    std::string_view fRest;
};

}  // namespace tavolin::metafile
