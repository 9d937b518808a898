#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/document/script_objects.h"
#include "script/formula/formula.h"
#include "script/objects/live_objects.h"
#include "script/reader/script.h"

namespace tavolin {

/// The menu line that the owner shows for the selected form.
struct EMenuList {
    /// The menu list that it was made from.
    Symbol Code = 0;
    /// Its first "next" and "previous" items, which are enabled only on forms that belong to a name list.
    std::vector<EMenuItem*> StepItems;
};

/// A loaded script as its own objects see it: the variables, everything that the script defines, and the way out
/// to the windows. Its owner derives from `EDocumentAPI`.
class EDocument : public EFormula {
public:
    /// `script` must outlive the document, which reads from it whenever it builds a form or names a code.
    explicit EDocument(EReadFile& script);
    ~EDocument() override;

    /// The name of a code, for messages and printouts; its own four bytes when nobody knows the name.
    std::string GetName(Symbol code) const { return FormulaBase().GetName(code); }
    /// The name of a code in error texts; the code in hexadecimal when nobody knows the name.
    std::string ShownName(Symbol code) const { return FormulaBase().ShownName(code); }
    /// Null when the script has no such list.
    ETextList* FindTextList(Symbol code) const { return fObjects.TextLists.Find(code); }
    const FixedSettings& Settings() const { return fObjects.Settings; }

    /// What the procedure returns, or `kProcedureNotFound`.
    ProcedureResult RunProcedure(Symbol code);
    /// Lets every field, menu item and name list follow the variable of its select clause.
    void EvaluateSelects();
    /// Shows a box and runs the chosen button. False when it was cancelled, or when the script has no such box.
    bool ShowDialogBox(Symbol code);
    /// `procedure` may be null. An action whose list or member is missing does nothing.
    void ExecuteEventAction(const EEventAct& action, const EProcedure* procedure);
    /// Makes `form` the selected form and shows its menu line.
    void SetActiveForm(const EForm& form);
    /// Changes a menu item and tells the owner. An unknown code does nothing.
    void SetMenuItemEnabled(Symbol code, bool enabled);
    /// The name list of the latest event action, if any. A form that is created now belongs to it.
    Symbol CurrentNameList() const { return fCurrentNameList; }

    /// Replaces each "@@" placeholder by a field of the list entry that the text entered last selects.
    std::string Resolve(std::string_view formula) override;
    /// Raises a fatal error whose message says which form and field were in use.
    [[noreturn]] void Fail(Error index, std::string_view text, std::string_view where) const;

    /// Tells the owner that a procedure has ended or an input has been refused, and that nothing else is under way.
    virtual void ValuesSettled() {}

    /// Before `Open`: keep what the script's definitions compile to, for other documents of the same script.
    void KeepDefinitions() { fKeepDefinitions = true; }
    bool KeepsDefinitions() const { return fKeepDefinitions; }
    /// Before `Open`: start from what another document of the same script kept, rather than compile the definitions
    /// again. Loading sets what it keeps.
    void SetDefinitions(std::shared_ptr<const ScriptDefinitions> definitions) { fDefinitions = std::move(definitions); }
    /// Null unless kept or started from.
    const std::shared_ptr<const ScriptDefinitions>& Definitions() const { return fDefinitions; }

    EScript& Script() { return fScript; }
    ScriptObjects& Objects() { return fObjects; }
    const ScriptObjects& Objects() const { return fObjects; }
    const std::shared_ptr<LiveObjects>& Live() const { return fLive; }

protected:
    /// Opens a screen form, or prints a form or the forms of a name list. `procedure`, which may be null,
    /// is that of the menu item or button that asks.
    virtual void OpenForm(EventActionKind kind, Symbol target, const EProcedure* procedure) = 0;
    /// Shows the box modally and says which button closed it.
    virtual ButtonSignal ExecDialog(const EDialogBox& box) = 0;
    /// Takes the script's menus off the menu line.
    virtual void ClearMenu() = 0;
    /// Appends a menu to the menu line. It lives as long as the document.
    virtual void AddMenu(const EMenu& menu) = 0;
    virtual void EnableMenuItem(Symbol item, bool enabled) = 0;

private:
    std::optional<std::string> FindScriptName(Symbol code) override;
    bool HasTextList(Symbol list) override;
    std::optional<std::string> LookupListField(Symbol list, std::string_view key, int field, int keyField) override;

    void OpenMember(const EEventAct& action, const EProcedure* procedure);
    void StepThroughList(bool forward, const EProcedure* procedure);
    void SetMenuLine(Symbol code);
    std::string TraceState() const;

    EScript fScript;
    std::shared_ptr<LiveObjects> fLive = std::make_shared<LiveObjects>();
    ScriptObjects fObjects;
    std::shared_ptr<const ScriptDefinitions> fDefinitions;
    bool fKeepDefinitions = false;
    std::optional<EMenuList> fMenuLine;
    Symbol fCurrentNameList = 0;
    int fProcedureDepth = 0;
};

/// The result of running a procedure that the script does not have.
inline constexpr auto kProcedureNotFound = static_cast<ProcedureResult>(Error::ProcedureNotFound);

}  // namespace tavolin
