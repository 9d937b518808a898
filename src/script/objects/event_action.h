#pragma once

#include "core/symbol_code.h"

namespace tavolin {

class EObject;

/// The owner of a document is only ever asked for `OpenForm`, `GoToForm`, `PrintForm` and `PrintList`.
enum class EventActionKind {
    OpenForm = 1,
    OpenMember,
    /// Opens a form as `OpenForm` does, but its menu item is not marked with "...".
    GoToForm,
    GoToMember,
    NextMember,
    PreviousMember,
    PrintForm,
    PrintList,
};

/// What a menu item or a button does when it is chosen.
struct EEventAct {
    EventActionKind Kind = EventActionKind::OpenForm;
    /// The name list of `OpenMember` and `GoToMember`.
    Symbol List = 0;
    /// The form, the name list to print, or the member to open; without a member, the first is opened.
    Symbol Target = 0;

    /// Reads the event option of `owner`, from after its letter to its end.
    static EEventAct Build(const EObject& owner);
};

}  // namespace tavolin
