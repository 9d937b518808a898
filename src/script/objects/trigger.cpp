#include "script/objects/trigger.h"

#include "script/document/document.h"

namespace tavolin {

Token Trigger::ReadProcedure(const EObject& owner, Token next) {
    if (next != token::kList) return next;
    Procedure = std::make_unique<EProcedure>(owner.Document(), owner.Id());
    Procedure->Build();
    return owner.Script().NextSymbol();
}

void Trigger::Fire(EDocument& document) const {
    if (EventAction) {
        document.ExecuteEventAction(*EventAction, Procedure.get());
    } else if (Procedure) {
        Procedure->Run();
    }
}

}  // namespace tavolin
