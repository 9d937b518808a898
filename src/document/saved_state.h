#pragma once

#include <vector>

#include "script/document/document.h"

namespace tavolin {

/// The exact values of a script, overrides and blanks included, for going back to.
class SavedState {
public:
    explicit SavedState(EDocument& script) : fScript(script), fStates(script.FormulaBase().GetStates()) {}

    void Restore() const {
        for (const VariableState& state : fStates) fScript.FormulaBase().RestoreState(state);
        fScript.EvaluateSelects();
    }

private:
    EDocument& fScript;
    std::vector<VariableState> fStates;
};

}  // namespace tavolin
