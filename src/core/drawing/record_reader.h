#pragma once

#include <cstdint>
#include <string_view>

namespace tavolin::metafile {

/// Thrown when a record is shorter than its content needs, or holds what its player cannot read.
struct UnreadableRecord {};

/// Reads the little-endian values of a record in turn.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : fRest(bytes) {}

    std::string_view Rest() const { return fRest; }
    std::string_view Bytes(std::size_t count);
    /// A text with its padding to an even length.
    std::string_view Text(std::size_t length);
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Bytes(1).front()); }
    std::uint16_t Word();
    std::int16_t Short() { return static_cast<std::int16_t>(Word()); }
    std::uint32_t Long();

private:
    std::string_view fRest;
};

}  // namespace tavolin::metafile
