#pragma once

#include "core/date_value.h"

namespace tavolin {

/// Whole years and whole months, negative when `to` is the earlier date. The last day of a month counts as having
/// reached any later day of the month: from 29 February to the next 28 February is a year.
int YearsBetween(TDateValue from, TDateValue to);
int MonthsBetween(TDateValue from, TDateValue to);

/// The days from `from` to `to`, both included, when every month has 30.
int Days360(TDateValue from, TDateValue to);

}  // namespace tavolin
