#include <algorithm>
#include <ranges>

#include "script/document/document.h"
#include "script/objects/form.h"

// How a document gets from form to form, and keeps its owner's menu line in step.

namespace tavolin {
namespace {

constexpr std::size_t kMaxStepItems = 8;

/// The neighbour of `form` in a ring of members. One that is no member stands between the last and the first.
Symbol Neighbour(const std::vector<Symbol>& members, Symbol form, bool forward) {
    const auto current = std::ranges::find(members, form);
    if (forward) return members.end() - current > 1 ? *(current + 1) : members.front();
    return current != members.begin() ? *(current - 1) : members.back();
}

}  // namespace

void EDocument::ExecuteEventAction(const EEventAct& action, const EProcedure* procedure) {
    fCurrentNameList = 0;
    switch (action.Kind) {
        case EventActionKind::NextMember:
        case EventActionKind::PreviousMember:
            return StepThroughList(action.Kind == EventActionKind::NextMember, procedure);
        case EventActionKind::OpenMember:
        case EventActionKind::GoToMember: return OpenMember(action, procedure);
        default: return OpenForm(action.Kind, action.Target, procedure);
    }
}

void EDocument::OpenMember(const EEventAct& action, const EProcedure* procedure) {
    fCurrentNameList = action.List;
    const ENameList* list = fObjects.NameLists.FindActive(action.List);
    if (!list) return;
    const std::vector<Symbol>& members = list->Members();
    const auto member = action.Target != 0 ? std::ranges::find(members, action.Target) : members.begin();
    if (member == members.end()) return;
    const bool marked = action.Kind == EventActionKind::OpenMember;
    OpenForm(marked ? EventActionKind::OpenForm : EventActionKind::GoToForm, *member, procedure);
}

void EDocument::StepThroughList(bool forward, const EProcedure* procedure) {
    const EForm* form = fLive->SelectedForm;
    if (!form) return;
    fCurrentNameList = form->NameListCode();
    const ENameList* list = fObjects.NameLists.FindActive(fCurrentNameList);
    if (!list || list->Members().empty()) return;

    const Symbol member = Neighbour(list->Members(), form->Id(), forward);
    if (member != form->Id()) {
        OpenForm(EventActionKind::GoToForm, member, procedure);
    } else if (procedure) {
        procedure->Run();
    }
}

void EDocument::SetActiveForm(const EForm& form) {
    fLive->SelectedForm = &form;
    SetMenuLine(form.MenuListCode());
    if (!fMenuLine) return;
    const bool canStep = form.NameListCode() != 0;
    for (EMenuItem* item : fMenuLine->StepItems | std::views::reverse) {
        item->SetEnabled(canStep);
        EnableMenuItem(item->Id(), canStep);
    }
}

void EDocument::SetMenuLine(Symbol code) {
    if (code == (fMenuLine ? fMenuLine->Code : 0)) return;
    if (fMenuLine) ClearMenu();
    fMenuLine = EMenuList{code, {}};
    const ENameList* list = fObjects.MenuLists.FindActive(code);
    if (!list) return;

    for (const Symbol member : list->Members()) {
        const EMenu* menu = fObjects.Menus.Find(member);
        if (!menu) continue;
        AddMenu(*menu);
        // The eight kept of a longer line depend on this order: each menu from its last item to its first.
        for (EMenuItem* item : menu->Items() | std::views::reverse) {
            if (item->StepsList() && fMenuLine->StepItems.size() < kMaxStepItems) fMenuLine->StepItems.push_back(item);
        }
    }
}

void EDocument::SetMenuItemEnabled(Symbol code, bool enabled) {
    EMenuItem* item = fObjects.MenuItems.Find(code);
    if (!item) return;
    item->SetEnabled(enabled);
    EnableMenuItem(code, enabled);
}

}  // namespace tavolin
