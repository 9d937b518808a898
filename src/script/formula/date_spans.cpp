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

bool ReachesDayOfMonth(TDateValue from, TDateValue to) {
    return to.Day() >= from.Day() || NextDay(to).Day() == 1;
}

int CalendarMonths(TDateValue from, TDateValue to) {
    return (to.Year() - from.Year()) * kMonthsInYear + to.Month() - from.Month();
}

}  // namespace

// Not a twelfth of the months: a blank date lies in month 0, from which every December would count a year more.
int YearsBetween(TDateValue from, TDateValue to) {
    if (to < from) return -YearsBetween(to, from);
    const bool anniversary = to.Month() == from.Month() ? ReachesDayOfMonth(from, to) : to.Month() > from.Month();
    return to.Year() - from.Year() - (anniversary ? 0 : 1);
}

int MonthsBetween(TDateValue from, TDateValue to) {
    if (to < from) return -MonthsBetween(to, from);
    return CalendarMonths(from, to) - (ReachesDayOfMonth(from, to) ? 0 : 1);
}

int Days360(TDateValue from, TDateValue to) {
    const TDateValue end = NextDay(to);
    const int days = std::min(end.Day(), kBankMonth) - std::min(from.Day(), kBankMonth);
    const int months = static_cast<std::int16_t>(CalendarMonths(from, end) - 1) + 1;
    const bool extraDay = months == 0 && end.Month() == kDecember && end.Day() > kBankMonth && from <= to;
    return months * kBankMonth + days + (extraDay ? 1 : 0);
}

}  // namespace tavolin
