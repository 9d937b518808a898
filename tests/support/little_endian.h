#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavolin {

/// Appends `value` in `length` bytes, the low byte first, as metafiles, bitmaps and zip archives store their numbers.
inline void PutLittleEndian(std::string& bytes, std::uint64_t value, std::size_t length) {
    for (std::size_t byte = 0; byte < length; ++byte) bytes += static_cast<char>(value >> 8 * byte);
}

}  // namespace tavolin
