#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/date_value.h"

class QWidget;

namespace tavolin {

/// The base calculations of a year; a path is empty when there is none of its kind.
struct BaseCalculations {
    std::filesystem::path Standard;
    std::filesystem::path User;
};

struct TaxYearQuestion {
    /// At least one.
    std::vector<std::string> Years;
    /// Preselected; otherwise the newest is.
    int LastYear = 0;
    std::function<BaseCalculations(int year)> FindBaseCalculations;
};

/// What a new document starts from.
struct NewDocument {
    /// Below 1 when the chosen year's name is no year.
    int Year = 0;
    /// Empty for none.
    std::filesystem::path BaseCalculation;
    /// None for a plain document, and always with a base calculation.
    std::vector<DateRange> Periods;
};

/// Nothing when the user cancels.
std::optional<NewDocument> AskTaxYear(QWidget* parent, const TaxYearQuestion& question);

}  // namespace tavolin
