#pragma once

#include <optional>

#include "core/date_value.h"

namespace tavolin {

/// A workbook stores a date as the number of days since the start of one of these years.
enum class DateSystem { From1900, From1904 };

/// Nothing for a date too early for the system, or for spreadsheet programs to agree on its number.
std::optional<int> DateToSerial(TDateValue date, DateSystem system);

/// Drops the time of day. No date for a number outside the system.
TDateValue SerialToDate(double serial, DateSystem system);

}  // namespace tavolin
