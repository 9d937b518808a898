#pragma once

#include <cstddef>
#include <string>

namespace tavolin {

/// Checks a date as an adviser types it ("1-5-24", "010524", "2024.5.1") and rewrites it as "dd.mm.yyyy".
/// A day just past its month's end becomes the last day. Gives 0 for a valid date, else the 1-based position at
/// which the text stops being one; separators have become '.' and the letter O a zero up to there.
[[nodiscard]] std::size_t NormalizeDateText(std::string& text);

}  // namespace tavolin
