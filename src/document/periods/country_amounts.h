#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal_rounding.h"

namespace tavolin {

/// The amounts of variables, split by country code. Names and codes are compared without regard to case.
class CountryAmounts {
public:
    /// Makes a variable known, as yet without amounts. False when it was known already.
    bool AddVariable(std::string_view name);
    void Add(std::string_view name, std::string_view country, const DecimalReal& amount);
    std::optional<DecimalReal> Find(std::string_view name, std::string_view country) const;

    /// In the order in which they were met.
    const std::vector<std::string>& Codes() const { return fCodes; }

private:
    std::vector<std::string> fCodes;
    /// By variable and country, both in capitals.
    std::map<std::string, std::map<std::string, DecimalReal>> fAmounts;
};

}  // namespace tavolin
