#include "script/formula/formula.h"

namespace tavolin {
namespace {

constexpr std::size_t kMaxShownArgument = 80;
constexpr std::size_t kMaxShownTrace = 160;

}  // namespace

void EFormula::Alias() {
    throw ETavoExcpt(Error::Script, "Alias called!", "EFormulaBase", true);
}

void EFormula::Define(Symbol code, std::string_view formula, std::uint8_t decimals) {
    if (const Error index = fBase.Define(code, formula, decimals); index != Error::None) {
        RaiseFormulaError(index, code, formula);
    }
}

void EFormula::SetByFormula(Symbol code, std::string_view formula) {
    const std::string resolved = Resolve(formula);
    if (const Error index = fBase.Assign(code, resolved); index != Error::None) {
        RaiseFormulaError(index, code, resolved);
    }
}

void EFormula::Increment(Symbol code, long double step) {
    Check(fBase.Increment(code, step), code);
}

void EFormula::ResetVariable(Symbol code) {
    Check(fBase.Reset(code), code);
}

std::string EFormula::GetFormattedValueChecked(Symbol code, ValueFormat format) {
    ReadResult<std::string> text = fBase.GetValue(code, format);
    Check(text.Index, code, text.Value);
    return std::move(text.Value);
}

void EFormula::RaiseError(Error index, Symbol code, std::optional<std::string_view> argument) {
    std::string message = fBase.VariableLine(code);
    if (argument) message.append("Argument <").append(argument->substr(0, kMaxShownArgument)).append(">\n");
    if (const std::string trace = fBase.TraceErrors(kMaxShownTrace); !trace.empty()) message.append("\n").append(trace);
    throw ETavoExcpt(index, message, "0");
}

void EFormula::RaiseFormulaError(Error index, Symbol code, std::string_view formula) {
    RaiseError(index, code, fBase.ShownFormula(formula, kMaxShownArgument));
}

void EFormula::Check(Error index, Symbol code, std::optional<std::string_view> argument) {
    if (index != Error::None) RaiseError(index, code, argument);
}

}  // namespace tavolin
