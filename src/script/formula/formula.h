#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "script/formula/formula_base.h"

namespace tavolin {

/// The formula engine as the script objects and the calculation document see it; the script document derives from it.
/// Operations that return no error index raise `ETavoExcpt`, whose message names the variable and holds the trace.
class EFormula : public FormulaHost {
public:
    EFormula() : fBase(*this) {}

    /// The operations that never raise.
    EFormulaBase& FormulaBase() { return fBase; }
    const EFormulaBase& FormulaBase() const { return fBase; }

    /// The formula text with its "@@" placeholders expanded.
    virtual std::string Resolve(std::string_view formula) = 0;

    /// Scripts may define aliases, but the engine has none: this always raises.
    [[noreturn]] static void Alias();
    void Define(Symbol code, std::string_view formula, std::uint8_t decimals);
    /// Resolves the formula and assigns its result.
    void SetByFormula(Symbol code, std::string_view formula);
    void Increment(Symbol code, long double step);
    void ResetVariable(Symbol code);
    Error PutValue(Symbol code, std::string_view input) { return fBase.PutValue(code, input); }

    /// The value with the variable's own decimals, though at most three.
    std::string GetText(Symbol code) { return GetFormattedValueChecked(code, {}); }
    std::string GetFormattedValueChecked(Symbol code, ValueFormat format);
    ReadResult<std::string> GetFormattedValue(Symbol code, ValueFormat format) { return fBase.GetValue(code, format); }
    /// Resolves the formula and gives its result; a number comes without decimals.
    ReadResult<std::string> Evaluate(std::string_view formula) { return fBase.Evaluate(Resolve(formula)); }

    /// Raises the failure of the latest operation. The code is 0 when no variable is concerned.
    [[noreturn]] void RaiseError(Error index, Symbol code = 0, std::optional<std::string_view> argument = std::nullopt);
    /// The same with a compiled formula as the argument, shown by its names.
    [[noreturn]] void RaiseFormulaError(Error index, Symbol code, std::string_view formula);

private:
    void Check(Error index, Symbol code, std::optional<std::string_view> argument = std::nullopt);

    EFormulaBase fBase;
};

}  // namespace tavolin
