#pragma once

#include <optional>
#include <vector>

#include "core/date_value.h"

class QWidget;

namespace tavolin {

/// Lets the user divide a span of days into periods, which cover it in date order. Nothing when cancelled.
std::optional<std::vector<DateRange>> AskPeriods(QWidget* parent, DateRange span);

}  // namespace tavolin
