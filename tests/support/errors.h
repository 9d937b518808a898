#pragma once

#include <ostream>

#include "core/encoding.h"
#include "core/error.h"

namespace tavolin {

/// The exception that `body` raises; one with `Error::None` when it raises none.
template <typename Body>
ETavoExcpt Raised(Body&& body) {
    try {
        static_cast<void>(body());
    } catch (const ETavoExcpt& failure) {
        return failure;
    }
    return ETavoExcpt(Error::None);
}

inline void PrintTo(Error index, std::ostream* out) {
    *out << static_cast<int>(index) << " (" << ToUtf8(TErrorTable::FindMessage(index)) << ')';
}

}  // namespace tavolin
