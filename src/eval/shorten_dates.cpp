#include "eval/shorten_dates.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include <fmt/format.h>

#include "core/text.h"

namespace tavolin {
namespace {

constexpr std::string_view kDatePattern = "00.00.0000";

bool StartsWithDate(std::string_view text) {
    return std::ranges::equal(text.substr(0, kDatePattern.size()), kDatePattern, [](char character, char wanted) {
        return IsDigit(wanted) ? IsDigit(character) : character == wanted;
    });
}

std::vector<std::size_t> FindDates(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size();) {
        const bool found = StartsWithDate(text.substr(at));
        if (found) starts.push_back(at);
        at += found ? kDatePattern.size() : 1;
    }
    return starts;
}

std::string ShortDate(std::string_view date, std::ptrdiff_t allowedLength) {
    const std::string_view day = date.substr(0, 2);
    const std::string_view month = date.substr(3, 2);
    const std::string_view year = date.substr(8, 2);
    for (const std::string_view form : {"{}.{}.{}", "{}{}{}", "{}.{}"}) {
        std::string shortened = fmt::format(fmt::runtime(form), day, month, year);
        if (std::ssize(shortened) <= allowedLength) return shortened;
    }
    return std::string(day).append(month);
}

}  // namespace

std::string ShortenDates(std::string_view text, int width) {
    std::string result(text);
    const std::ptrdiff_t excess = std::ssize(text) - width;
    if (excess <= 0) return result;
    const std::vector<std::size_t> starts = FindDates(text);
    if (starts.empty()) return result;

    const std::ptrdiff_t excessPerDate = (excess + std::ssize(starts) - 1) / std::ssize(starts);
    const std::ptrdiff_t allowedLength = std::ssize(kDatePattern) - excessPerDate;
    for (const auto start : std::views::reverse(starts)) {
        result.replace(start, kDatePattern.size(), ShortDate(text.substr(start), allowedLength));
    }
    return result;
}

}  // namespace tavolin
