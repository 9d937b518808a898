#pragma once

#include <vector>

#include "script/formula/formula_base.h"

namespace tavolin {

class TTavoDoc;

/// Keeps a main document's own script in step with its periods. That script decides which fields are open and runs
/// the procedures of the windows and menus, so it must see the periods' values, and what it sets must reach them.
class ScriptMirror {
public:
    explicit ScriptMirror(TTavoDoc& document) : fDocument(document) {}

    /// Gives the script the periods' values, and lets its selects follow.
    void FollowPeriods();
    /// The variables that have been changed in the script since either of the two was last called.
    std::vector<Symbol> TakeChanges();

private:
    TTavoDoc& fDocument;
    std::vector<VariableState> fKnown;
};

}  // namespace tavolin
