#pragma once

#include <string>

#include "core/date_value.h"

namespace tavolin {

/// What a cell holds; for a formula, its result when the workbook was last saved.
struct CellValue {
    enum class Type {
        Empty,
        Text,  ///< Truth values too.
        Number,
        Date,          ///< A number that is shown as a date.
        Error,         ///< Such as "#DIV/0!".
        Uncalculated,  ///< A formula that was saved without its result.
    };

    Type Kind = Type::Empty;
    /// Windows-1252. A number, also that of a date, has a decimal comma and at most the 15 digits that Excel shows.
    std::string Text;
    /// The day that a number stands for, however it is shown; no date when there is no such day.
    TDateValue Date;
};

}  // namespace tavolin
