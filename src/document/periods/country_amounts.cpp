#include "document/periods/country_amounts.h"

#include "core/text.h"

namespace tavolin {

bool CountryAmounts::AddVariable(std::string_view name) {
    return fAmounts.try_emplace(UpperText(name)).second;
}

void CountryAmounts::Add(std::string_view name, std::string_view country, const DecimalReal& amount) {
    DecimalReal& sum = fAmounts[UpperText(name)][UpperText(country)];
    sum = sum + amount;
    if (!ContainsIgnoreCase(fCodes, country)) fCodes.emplace_back(country);
}

std::optional<DecimalReal> CountryAmounts::Find(std::string_view name, std::string_view country) const {
    const auto variable = fAmounts.find(UpperText(name));
    if (variable == fAmounts.end()) return std::nullopt;
    const auto amount = variable->second.find(UpperText(country));
    return amount == variable->second.end() ? std::nullopt : std::optional(amount->second);
}

}  // namespace tavolin
