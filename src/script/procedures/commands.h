#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/procedures/procedure.h"

namespace tavolin {

/// One level of nesting in a running procedure.
struct RunFrame {
    /// The commands that act do nothing.
    bool Skip = false;
    /// A Case has been met, so Else is the default branch.
    bool CaseMode = false;
    bool CaseMatched = false;
    /// The value of the If that opened the level.
    std::string Value;
};

/// One run of a procedure.
struct ProcedureRun {
    const EProcedure& Procedure;
    /// The outermost first; never empty.
    std::vector<RunFrame> Frames{RunFrame{}};
    /// Set by Return, which ends the run.
    std::optional<ProcedureResult> Result{};
};

/// A command of a procedure. Messages name it by its kind.
class EAction : public EObject {
public:
    EAction(EDocument& document, std::string_view name) : EObject(document), fName(name) {}

    std::string Name() const override { return std::string(fName); }
    virtual void Execute(ProcedureRun& run) const = 0;

private:
    std::string_view fName;
};

/// Reads a statement from its letter to its end. Null when the letter is that of no command.
std::unique_ptr<EAction> ReadCommand(EDocument& document);

}  // namespace tavolin
