#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavolin {

/// A date as its day number in the Gregorian calendar: 01.01.0001 is day 1, and 0 is no date.
class TDateValue {
public:
    static constexpr std::int32_t kLastDay = 3652059;  ///< 31.12.9999

    constexpr TDateValue() = default;
    constexpr explicit TDateValue(std::int32_t dayNumber) : fDayNumber(dayNumber) {}

    /// Reads "dd.mm.yyyy", also with the year first, and ignores what follows. Anything else gives no date.
    static TDateValue Parse(std::string_view text);
    /// Takes (year, month, day) or (day, month, year); numbers out of range give no date.
    /// Day 0 and a day past the month's end roll over into the neighbouring month.
    static TDateValue FromParts(int first, int month, int last);

    /// As `FromParts`, but numbers out of range leave the date as it is.
    void SetDate(int first, int month, int last);

    std::int32_t DayNumber() const { return fDayNumber; }
    bool IsValid() const { return fDayNumber >= 1 && fDayNumber <= kLastDay; }

    /// These are 0 without a valid date.
    int Year() const;
    int Month() const;
    int Day() const;

    /// "dd.mm.yyyy"; empty without a valid date.
    std::string Format() const;

    auto operator<=>(const TDateValue&) const = default;

private:
    std::int32_t fDayNumber = 0;
};

/// The days from `Start` to `End`, both included. Either may be no date.
struct DateRange {
    TDateValue Start;
    TDateValue End;

    bool operator==(const DateRange&) const = default;
};

/// 1 January to 31 December.
DateRange WholeYear(int year);

/// The share of the days of `period` that lie inside `within`. A period without a start lies wholly inside;
/// one without an end counts as its first day.
long double PeriodFraction(DateRange within, DateRange period);

/// A share, or an amount, that is no greater than this counts as none, and a share this close to the whole as the
/// whole.
inline constexpr double kShareTolerance = 0.0005;

constexpr bool IsNoShare(long double share) {
    return share <= kShareTolerance;
}

constexpr bool IsWholeShare(long double share) {
    return share >= 1 - kShareTolerance;
}

/// The part of an amount dated `period` that counts inside `within`: its share of days there, but none of a share
/// that is no more than `kShareTolerance`, and all of one that is as close to the whole.
long double CountedFraction(DateRange within, DateRange period);

/// "dd.mm.yyyy - dd.mm.yyyy"
std::string FormatPeriodText(DateRange period);

/// The reverse of `FormatPeriodText`. Raises `Error::DocumentFormat` for a date that does not exist.
DateRange ParsePeriodText(std::string_view text);

/// The Danish name, in lower case, of a month from 1 to 12; empty for another number.
std::string_view MonthName(int month);

}  // namespace tavolin
