#pragma once

#include <string_view>

namespace tavolin {

struct FormulaCode;
class VariableStore;

/// Appends the instructions of a formula text to the code; an empty formula has none. A variable that the formula
/// is the first to mention is added to the store, undefined. Throws `FormulaFailure` at the first syntax error.
///
/// From the loosest binding to the tightest: OR; AND; NOT; one of = <> < <= > >=; + -; * / DIV MOD; a sign.
void ParseFormula(std::string_view text, VariableStore& store, FormulaCode& code);

}  // namespace tavolin
