#include "script/formula/date_spans.h"

#include <algorithm>
#include <cstdint>

namespace tavolin {
namespace {

constexpr int kMonthsInYear = 12;
constexpr int kDecember = 12;
constexpr int kBankMonth = 30;

TDateValue NextDay(TDateValue date) {
    return TDateValue(date.DayNumber() + 1);
}

int CalendarMonths(TDateValue from, TDateValue to) {
    return (to.Year() - from.Year()) * kMonthsInYear + to.Month() - from.Month();
}

}  // namespace

int YearsBetween(TDateValue from, TDateValue to) {
    return MonthsBetween(from, to) / kMonthsInYear;
}

int MonthsBetween(TDateValue from, TDateValue to) {
    if (to < from) return -MonthsBetween(to, from);
    const bool dayReached = to.Day() >= from.Day() || NextDay(to).Day() == 1;
    return CalendarMonths(from, to) - (dayReached ? 0 : 1);
}

int Days360(TDateValue from, TDateValue to) {
    const TDateValue end = NextDay(to);
    const int days = std::min(end.Day(), kBankMonth) - std::min(from.Day(), kBankMonth);
    const int months = static_cast<std::int16_t>(CalendarMonths(from, end) - 1) + 1;
    const bool extraDay = months == 0 && end.Month() == kDecember && end.Day() > kBankMonth && from <= to;
    return months * kBankMonth + days + (extraDay ? 1 : 0);
}

}  // namespace tavolin
