#pragma once

#include <memory>
#include <optional>

#include "script/objects/event_action.h"
#include "script/procedures/procedure.h"

namespace tavolin {

/// What happens when a menu item or a button is chosen: an event action, a procedure, both or nothing.
struct Trigger {
    std::optional<EEventAct> EventAction;
    std::unique_ptr<EProcedure> Procedure;

    /// Reads the procedure that `next` may open, and gives the token that follows.
    Token ReadProcedure(const EObject& owner, Token next);
    /// An event action takes the procedure with it, to be run once its form is open.
    void Fire(EDocument& document) const;
};

}  // namespace tavolin
