#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/decimal_rounding.h"
#include "core/symbol_code.h"

namespace tavolin {

/// What the formula engine needs from the script document that owns it.
class FormulaHost {
public:
    virtual ~FormulaHost() = default;

    /// The name that the script's name table gives a code, for error texts.
    virtual std::optional<std::string> FindScriptName(Symbol code) = 0;

    virtual bool HasTextList(Symbol list) = 0;

    /// Field `field` of the first entry of an existing text list whose field `keyField` matches the key.
    virtual std::optional<std::string> LookupListField(Symbol list, std::string_view key, int field, int keyField) = 0;

    /// The value that the tax year's description gives for the three texts; empty when it has none.
    virtual std::string GetScriptFileValue(std::string_view a, std::string_view b, std::string_view c) = 0;
};

/// The amounts of the country being printed, which "LANDVAL" reads. They may be collected by reading variables,
/// also those of the engine that asks.
class CountryValues {
public:
    virtual ~CountryValues() = default;

    /// Whether a printout is being repeated per country; at any other time "LANDVAL" fails.
    virtual bool IsCountry() const = 0;

    /// A country's sum, with how far it may lie from its decimal.
    virtual std::optional<DecimalReal> GetCountryNumber(std::string_view name) = 0;
};

/// Where built-in functions find what is not in a variable.
struct FormulaSources {
    FormulaHost& Host;
    CountryValues* Countries = nullptr;
};

}  // namespace tavolin
