#include "core/date_input.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "core/clock.h"
#include "core/date_value.h"
#include "core/text.h"

namespace tavolin {
namespace {

constexpr int kMonthsInYear = 12;
constexpr int kLongestMonth = 31;
constexpr int kFebruary = 2;
constexpr int kLongestFebruary = 29;
constexpr int kCentury = 100;
constexpr int kFirstYear = 1901;
constexpr int kLastYear = 2199;
constexpr std::size_t kFewestDigits = 4;
constexpr std::size_t kMostDigits = 8;
/// Eight digits that end in a month and a day cannot end in more than this.
constexpr int kLargestMonthAndDay = 1299;

struct TypedDate {
    int Day;
    int Month;
    int Year;
};

std::optional<int> ReadPart(std::string_view digits) {
    int part = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), part).ec != std::errc()) return std::nullopt;
    return part;
}

TypedDate WithDayFirst(TypedDate date) {
    if (date.Year >= 1 && date.Year <= kLongestMonth && (date.Day == 0 || date.Day > kLongestMonth)) {
        std::swap(date.Day, date.Year);
    }
    return date;
}

std::optional<TypedDate> ReadSeparated(std::string_view text) {
    if (std::ranges::count(text, '.') != 2) return std::nullopt;
    const auto day = ReadPart(text);
    const auto month = ReadPart(text.substr(text.find('.') + 1));
    const auto year = ReadPart(text.substr(text.rfind('.') + 1));
    if (!day || !month || !year) return std::nullopt;
    return WithDayFirst({*day, *month, *year});
}

TypedDate Split(std::string_view digits, std::size_t dayDigits, std::size_t monthDigits) {
    return {*ReadPart(digits.substr(0, dayDigits)), *ReadPart(digits.substr(dayDigits, monthDigits)),
            *ReadPart(digits.substr(dayDigits + monthDigits))};
}

TypedDate ReadUnseparated(std::string_view digits) {
    if (digits.size() == kFewestDigits) return Split(digits, 1, 1);
    if (digits.size() % 2 == 1) {
        const TypedDate date = Split(digits, 1, 2);
        return date.Day == 0 || date.Month > kMonthsInYear ? Split(digits, 2, 1) : date;
    }
    const TypedDate date = Split(digits, 2, 2);
    if (digits.size() < kMostDigits) return date.Month > kMonthsInYear ? Split(digits, 1, 1) : WithDayFirst(date);
    if (date.Year > kLargestMonthAndDay) return date;
    const TypedDate yearFirst = Split(digits, 4, 2);
    return {yearFirst.Year, yearFirst.Month, yearFirst.Day};
}

/// A short year is the latest one that lies no more than a year ahead.
int WithCentury(int year) {
    if (year >= kCentury) return year;
    const int thisYear = Clock::Now().Date.Year();
    const int inThisCentury = year + thisYear - thisYear % kCentury;
    return inThisCentury > thisYear + 1 ? inThisCentury - kCentury : inThisCentury;
}

int LastDayOfMonth(int year, int month) {
    const auto last = std::chrono::year(year) / month / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::optional<std::string> DateText(TypedDate date) {
    const int longest = date.Month == kFebruary ? kLongestFebruary : kLongestMonth;
    const int year = WithCentury(date.Year);
    if (date.Day < 1 || date.Day > longest || date.Month < 1 || date.Month > kMonthsInYear || year < kFirstYear ||
        year > kLastYear) {
        return std::nullopt;
    }
    return fmt::format("{:02}.{:02}.{:04}", std::min(date.Day, LastDayOfMonth(year, date.Month)), date.Month, year);
}

}  // namespace

std::size_t NormalizeDateText(std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::string_view(".,-/").find(text[i]) != std::string_view::npos) {
            text[i] = '.';
        } else if (text[i] == 'o' || text[i] == 'O') {
            text[i] = '0';
        } else if (!IsDigit(text[i])) {
            return i + 1;
        }
    }
    const bool separated = text.find('.') != std::string::npos;
    if (!separated && (text.size() < kFewestDigits || text.size() > kMostDigits)) return 1;
    const std::optional<TypedDate> date = separated ? ReadSeparated(text) : ReadUnseparated(text);
    const std::optional<std::string> normal = date ? DateText(*date) : std::nullopt;
    if (!normal) return text.size() + 1;
    text = *normal;
    return 0;
}

}  // namespace tavolin
