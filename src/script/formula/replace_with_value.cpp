#include "script/formula/replace_with_value.h"

#include "core/text.h"

namespace tavolin {
namespace {

bool StandsBare(std::string_view value) {
    if (value.empty() || value.front() == '"' || IsDigit(value.front())) return true;
    return (value.front() == '-' || value.front() == '+') && value.size() > 1 && IsDigit(value[1]);
}

}  // namespace

bool ReplaceWithValue(std::string& text, std::size_t first, std::size_t last, std::string_view value) {
    std::size_t rest = last + 1;
    for (; text.compare(rest, 2, "..") == 0; ++rest) {
        const std::size_t dot = value.rfind('.');
        if (dot == std::string_view::npos || dot == 0) return false;
        value = value.substr(0, dot);
    }
    const bool insideQuotes = first > 0 && text[first - 1] == '"';
    const std::string bare(value);
    text.replace(first, rest - first, insideQuotes || StandsBare(value) ? bare : '"' + bare + '"');
    return true;
}

}  // namespace tavolin
