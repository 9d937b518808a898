#include "document/script_callbacks.h"

#include "core/messages.h"
#include "document/document.h"
#include "document/document_host.h"
#include "document/loaded_year.h"
#include "document/screen_forms.h"
#include "document/script_names.h"
#include "script/objects/dialog_box.h"

namespace tavolin {

TTavoDocAPI::TTavoDocAPI(TTavoDoc& document, LoadedYear& year)
    : EDocumentAPI(*year.ScriptReader), fDocument(document), fYear(year) {}

bool TTavoDocAPI::DocInit() {
    using namespace script_names;
    if (fYear.Description->GetKommuneFil(*this) != Error::None) return false;
    fYear.VarList = fYear.Description->CreateVarList(*this);
    return PutValue(SymbolCode(kTaxYear), std::to_string(fYear.Year)) == Error::None &&
           PutValue(SymbolCode(kFacilityLevel), kFullFacility) == Error::None &&
           RunProcedure(SymbolCode(kAfterYearIsSet)) == 0 && RunProcedure(SymbolCode(kAfterLoading)) == 0;
}

void TTavoDocAPI::ValuesSettled() {
    fDocument.AcceptScriptChanges();
}

void TTavoDocAPI::OpenForm(EventActionKind kind, Symbol target, const EProcedure* procedure) {
    if (target == 0) return;
    if (kind != EventActionKind::PrintForm && kind != EventActionKind::PrintList) {
        OpenScreenForm(fDocument, {.Form = target, .ViewOnly = fDocument.Parent() != nullptr, .Procedure = procedure});
    } else if (fYear.View->ValidateActiveField()) {
        fDocument.Host().PrintItem(fDocument, target, procedure);
        fYear.View->RaiseMainForm();
    }
}

ButtonSignal TTavoDocAPI::ExecDialog(const EDialogBox& box) {
    // The start box is never shown: it only leads to the first form.
    if (box.Id() == SymbolCode("Tavolin")) {
        return box.Button(ButtonSignal::Ok) || !box.Button(ButtonSignal::Yes) ? ButtonSignal::Ok : ButtonSignal::Yes;
    }
    if (!fDocument.IsInteractive()) return box.DefaultSignal();

    if (fDocument.DialogsSuppressed()) return ButtonSignal::Ok;
    Beep();
    if (const std::optional<ButtonSignal> answer = fYear.View->ShowDialogBox(box)) return *answer;
    Beep();
    return ButtonSignal::Cancel;
}

void TTavoDocAPI::ClearMenu() {
    fYear.View->ClearScriptMenu();
}

void TTavoDocAPI::AddMenu(const EMenu& menu) {
    fYear.View->AddScriptMenu(menu);
}

void TTavoDocAPI::EnableMenuItem(Symbol item, bool enabled) {
    fYear.View->EnableMenuItem(item, enabled);
}

std::string TTavoDocAPI::GetScriptFileValue(std::string_view a, std::string_view b, std::string_view c) {
    return fYear.Description->GetLister(a, b, c);
}

}  // namespace tavolin
