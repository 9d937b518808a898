#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/objects/select.h"
#include "script/objects/trigger.h"

namespace tavolin {

class EMenu;

/// An entry of a script menu: a command, a separator or a submenu.
class EMenuItem : public ESelect {
public:
    explicit EMenuItem(EDocument& document) : ESelect(document) {}
    /// The entry that stands for `submenu`.
    EMenuItem(EDocument& document, const EMenu& submenu);

    void Build();

    const std::string& Caption() const { return fCaption; }
    bool IsSeparator() const { return fCaption == "-"; }
    /// Null for a plain entry.
    const EMenu* Submenu() const { return fSubmenu; }
    bool Enabled() const { return fEnabled; }
    /// Does not tell the document's owner; `EDocument::SetMenuItemEnabled` does.
    void SetEnabled(bool enabled) { fEnabled = enabled; }

    /// Whether the entry is shown with "..." after its caption.
    bool OpensForm() const;
    /// Whether the entry goes to the next or the previous form of a name list.
    bool StepsList() const;
    /// The action of an entry that prints: `PrintForm` or `PrintList` with its target.
    std::optional<EEventAct> GetPrintAction() const;
    /// Null when the entry has none.
    const EProcedure* Procedure() const { return fTrigger.Procedure.get(); }

    /// Carries out the event action, or else the procedure, of an enabled entry.
    void Execute() const;
    /// Runs only the procedure of an enabled entry.
    void RunProcedure() const;

private:
    void Select(const ESwitch& applied) override;
    void ReadOption();
    bool HasAction(EventActionKind one, EventActionKind other) const;

    std::string fCaption;
    const EMenu* fSubmenu = nullptr;
    bool fEnabled = true;
    Trigger fTrigger;
};

/// A menu of the script. Its items belong to the document, and may stand in several menus.
class EMenu : public EObject {
public:
    using EObject::EObject;

    void Build();

    const std::string& Caption() const { return fCaption; }
    /// In the script's order; none is null.
    const std::vector<EMenuItem*>& Items() const { return fItems; }

private:
    void ReadItems();
    EMenuItem& ReadItem();
    EMenuItem& SubmenuItem(Symbol code);

    std::string fCaption;
    std::vector<EMenuItem*> fItems;
};

}  // namespace tavolin
