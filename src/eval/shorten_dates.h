#pragma once

#include <string>
#include <string_view>

namespace tavolin {

/// Makes a text fit a width by writing all its "dd.mm.yyyy" dates alike as "dd.mm.yy", "ddmmyy", "dd.mm" or
/// "ddmm", in the longest form that will do. A text that even the shortest form leaves too long is not cut.
std::string ShortenDates(std::string_view text, int width);

}  // namespace tavolin
