#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavolin {

/// The little-endian number of `size` bytes, at most 8, that starts at `at`; nothing when they run past the end.
inline std::optional<std::uint64_t> LittleEndian(std::string_view bytes, std::uint64_t at, std::size_t size) {
    if (at > bytes.size() || bytes.size() - at < size) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t byte = size; byte-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return value;
}

}  // namespace tavolin
