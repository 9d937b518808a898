#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavolin {

/// Replaces the placeholder that fills `text` from position `first` to position `last`, both included, by `value`.
/// A value that is no number is quoted, unless a quote opens it or stands before the placeholder.
/// Each ".." after the placeholder is a parent step: "A.B.C" followed by "..X" becomes "A.B" followed by ".X".
/// False, with the text unchanged, when the value has no parent to step to.
[[nodiscard]] bool ReplaceWithValue(std::string& text, std::size_t first, std::size_t last, std::string_view value);

}  // namespace tavolin
