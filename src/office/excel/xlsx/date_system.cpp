#include "office/excel/xlsx/date_system.h"

namespace tavolin {

namespace {

constexpr int kDayOf30December1899 = 693'594;
constexpr int kDayOf1January1904 = 695'056;
/// Excel counts a 29 February 1900, which never was.
constexpr int kFalseLeapDay = 60;

int DayOfSerialZero(DateSystem system) {
    return system == DateSystem::From1904 ? kDayOf1January1904 : kDayOf30December1899;
}

}  // namespace

std::optional<int> DateToSerial(TDateValue date, DateSystem system) {
    const int serial = date.DayNumber() - DayOfSerialZero(system);
    const int first = system == DateSystem::From1904 ? 0 : kFalseLeapDay + 1;
    return serial >= first ? std::optional(serial) : std::nullopt;
}

TDateValue SerialToDate(double serial, DateSystem system) {
    if (serial < 0 || serial >= TDateValue::kLastDay + 1 - DayOfSerialZero(system)) return {};
    // The serial is as the cell stores it; its fraction is the time of day.
    int days = static_cast<int>(serial);
    if (system == DateSystem::From1900 && days <= kFalseLeapDay) {
        if (days == 0 || days == kFalseLeapDay) return {};
        ++days;
    }
    return TDateValue(DayOfSerialZero(system) + days);
}

}  // namespace tavolin
