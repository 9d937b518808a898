#pragma once

#include <string>
#include <string_view>

#include "document/document.h"

namespace tavolin {

/// One write into the script of one document, which takes the share of the range that lies in its period.
class PeriodWriter {
public:
    PeriodWriter(TTavoDoc& document, const WriteOptions& options);

    bool HasShare() const;

    /// Stores the period's share of a number, or any other value whole; without a share, nothing.
    /// `name` only tells the municipalities.
    Error Store(const VariableNode& variable, std::string_view name, std::string_view value) const;
    /// Adds the period's share of an amount; all of it when the variable has one value or no table record.
    /// A null variable is no error.
    Error Add(const VariableNode* variable, std::string_view amount) const;
    Error Add(const VariableNode* variable, long double amount) const;
    /// Enters a municipality into a field of the main form, as if it were typed.
    Error EnterMunicipalityName(Symbol field, std::string_view name) const;

private:
    ReadResult<std::string> ApportionValue(const VariableNode& variable, std::string_view value) const;
    Error PutVarText(const VariableNode& variable, std::string_view text) const;

    TTavoDoc& fDocument;
    long double fShare;
    bool fSilent;
};

}  // namespace tavolin
