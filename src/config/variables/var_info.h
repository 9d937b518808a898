#pragma once

#include <string_view>

#include "config/variables/var_key.h"
#include "core/symbol_code.h"

namespace tavolin {

/// One record of the variable table. Several records may share a name or a key.
struct VarInfo {
    /// Valid as long as the table lives.
    std::string_view Name;
    /// That of the name, by which each document finds its own variable.
    Symbol Code = 0;
    VarKey Key = kNoVarKey;

    /// A balance of the whole document: the first period's value for Primo, else the last period's.
    bool YearBalance = false;
    /// A balance of a range of periods, picked in the same way from the range.
    bool RangeBalance = false;
    /// Exchanged with Excel as base data.
    bool BaseData = false;
    /// One value for the whole document, never scaled by the length of a period.
    bool OneValue = false;
    /// Preferred among the records of the same name or key.
    bool Principal = false;
    bool DateValue = false;
};

}  // namespace tavolin
