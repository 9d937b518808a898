#pragma once

#include <cstdint>
#include <vector>

#include "script/formula/formula_code.h"
#include "script/formula/value_stack.h"

namespace tavolin {

struct FormulaSources;
class VariableStore;

/// Calculates formulas on demand and caches their results in the variables.
///
/// The formulas in progress are kept on a stack of its own, so a chain of dependencies may have any length.
/// A formula that is reached again through a cycle gives its previous value, and nothing that was calculated
/// from it is cached: each read takes the cycle one round further.
class FormulaEvaluator {
public:
    FormulaEvaluator(VariableStore& store, const FormulaCode& code, const FormulaSources& sources)
        : fStore(store), fCode(code), fSources(sources) {}

    /// Makes the variable's stored value current. Whatever is thrown, a `FormulaFailure` or an exception of a
    /// source, the formulas in progress are left at 0 or empty and not cached. A source may call this again.
    void Evaluate(VariableNode& variable);

private:
    struct Frame {
        VariableNode* Variable;
        std::uint32_t Next;
    };

    bool NeedsEvaluation(VariableNode& variable) const;
    void Begin(VariableNode& variable);
    VariableNode* Resume();
    void Apply(Instruction instruction);
    void Finish();
    void Abandon(std::size_t outerFrames);
    [[noreturn]] void FailUndefined(const VariableNode& variable) const;

    VariableStore& fStore;
    const FormulaCode& fCode;
    const FormulaSources& fSources;
    std::vector<Frame> fFrames;
    ValueStack fStack;
};

}  // namespace tavolin
