#pragma once

#include <vector>

#include "script/formula/formula_code.h"
#include "script/formula/formula_failure.h"

namespace tavolin {

class VariableStore;

/// Finds out which variables are texts and which are numbers, and verifies that every formula agrees.
/// A variable gets its type from its own formula or from the first formula that needs it to have one, and keeps it.
/// A formula that cannot be decided yet waits until one of its variables gets a type, so the work is linear and
/// never recurses from formula to formula. Conflicts throw `FormulaFailure`.
class TypeChecker {
public:
    TypeChecker(VariableStore& store, FormulaCode& code) : fStore(store), fCode(code) {}

    /// Settles every formula of a complete script, in which nothing may be undefined or left undecided.
    void SettleAll();

    /// Checks one new formula and makes its variable `Valued`, or else leaves it waiting.
    void Settle(VariableNode& variable);

    /// Gives a variable its type, which must be the one that it has, if any.
    void GiveType(VariableNode& variable, VariableType type);

    /// Settles the waiting formulas for which a type has arrived.
    void SettleWoken();

private:
    VariableType Check(Instruction* expression, VariableType expected);
    VariableType CheckVariable(VariableNode& target, VariableType expected);
    VariableType CheckCall(Instruction* call, VariableType expected);
    VariableType CheckOperands(Instruction* operation, VariableType expected);
    VariableType Require(VariableType actual, VariableType expected, FormulaMessage message, Symbol target = 0) const;
    [[noreturn]] void Fail(Error index, FormulaMessage message, Symbol target = 0) const;

    VariableStore& fStore;
    FormulaCode& fCode;
    std::vector<VariableNode*> fWoken;
    bool fScriptComplete = false;

    /// The formula being checked.
    Symbol fOwner = 0;
    bool fUndecided = false;
    bool fProgress = false;
};

}  // namespace tavolin
