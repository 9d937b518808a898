#include "core/date_value.h"

#include <array>
#include <charconv>
#include <chrono>
#include <optional>

#include <fmt/core.h>

#include "core/error.h"
#include "core/text.h"

namespace tavolin {
namespace {

constexpr std::int32_t kDayNumberOf1970 = 719163;
constexpr int kLongestMonth = 31;

std::chrono::year_month_day CalendarDate(std::int32_t dayNumber) {
    return std::chrono::sys_days(std::chrono::days(dayNumber - kDayNumberOf1970));
}

std::optional<int> TakeNumber(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(end - text.data());
    return number;
}

/// The date at `position` of a period text, whatever its separators are.
TDateValue ExactDateAt(std::string_view periodText, std::size_t position) {
    constexpr std::size_t kLength = 10;
    if (periodText.size() >= position + kLength) {
        std::string text(periodText.substr(position, kLength));
        text[2] = text[5] = '.';
        if (const TDateValue date = TDateValue::Parse(text); date.Format() == text) return date;
    }
    throw ETavoExcpt(Error::DocumentFormat, fmt::format("Ugyldig periode: {}", periodText), "ParsePeriodText");
}

}  // namespace

TDateValue TDateValue::Parse(std::string_view text) {
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            if (!text.starts_with('.')) return {};
            text.remove_prefix(1);
        }
        const std::optional<int> number = TakeNumber(text);
        if (!number) return {};
        numbers[i] = *number;
    }
    return FromParts(numbers[2], numbers[1], numbers[0]);
}

TDateValue TDateValue::FromParts(int first, int month, int last) {
    const bool dayFirst = first <= kLongestMonth && last > kLongestMonth;
    const int year = dayFirst ? last : first;
    const int day = dayFirst ? first : last;
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 0 || day > kLongestMonth) return {};

    const std::chrono::sys_days firstOfMonth = std::chrono::year(year) / month / 1;
    return TDateValue(static_cast<std::int32_t>(firstOfMonth.time_since_epoch().count()) + kDayNumberOf1970 + day - 1);
}

void TDateValue::SetDate(int first, int month, int last) {
    if (const TDateValue date = FromParts(first, month, last); date.IsValid()) *this = date;
}

int TDateValue::Year() const {
    return IsValid() ? static_cast<int>(CalendarDate(fDayNumber).year()) : 0;
}

int TDateValue::Month() const {
    return IsValid() ? static_cast<int>(static_cast<unsigned>(CalendarDate(fDayNumber).month())) : 0;
}

int TDateValue::Day() const {
    return IsValid() ? static_cast<int>(static_cast<unsigned>(CalendarDate(fDayNumber).day())) : 0;
}

std::string TDateValue::Format() const {
    return IsValid() ? fmt::format("{:02}.{:02}.{:04}", Day(), Month(), Year()) : std::string();
}

DateRange WholeYear(int year) {
    return {TDateValue::FromParts(year, 1, 1), TDateValue::FromParts(year, 12, 31)};
}

long double PeriodFraction(DateRange within, DateRange period) {
    if (period.Start.DayNumber() == 0) return 1;
    const auto contains = [&](TDateValue date) { return within.Start <= date && date <= within.End; };
    const bool startInside = contains(period.Start);
    if (period.End.DayNumber() == 0) return startInside ? 1 : 0;

    const bool endInside = contains(period.End);
    const bool covers = period.Start < within.Start && period.End > within.End;
    if (!(covers || startInside || endInside) || period.End < period.Start) return 0;

    const auto days = [](TDateValue from, TDateValue to) { return 1.0L + to.DayNumber() - from.DayNumber(); };
    return days(startInside ? period.Start : within.Start, endInside ? period.End : within.End) /
           days(period.Start, period.End);
}

long double CountedFraction(DateRange within, DateRange period) {
    const long double fraction = PeriodFraction(within, period);
    if (IsNoShare(fraction)) return 0;
    return IsWholeShare(fraction) ? 1 : fraction;
}

std::string FormatPeriodText(DateRange period) {
    return period.Start.Format() + " - " + period.End.Format();
}

DateRange ParsePeriodText(std::string_view text) {
    constexpr std::size_t kEndPosition = 13;
    return {ExactDateAt(text, 0), ExactDateAt(text, kEndPosition)};
}

std::string_view MonthName(int month) {
    constexpr std::array<std::string_view, 12> kNames = {"januar",    "februar", "marts",    "april",
                                                         "maj",       "juni",    "juli",     "august",
                                                         "september", "oktober", "november", "december"};
    return month >= 1 && month <= std::ssize(kNames) ? kNames[month - 1] : std::string_view();
}

}  // namespace tavolin
