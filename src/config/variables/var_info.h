#pragma once

#include <string_view>

#include "config/variables/var_key.h"

namespace tavolin {

struct VariableNode;

/// One record of the variable table. Several records may share a name or a key.
struct VarInfo {
    /// The script variable of this name; null in a table built without a script.
    VariableNode* Link = nullptr;
    /// Valid as long as the table lives.
    std::string_view Name;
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
