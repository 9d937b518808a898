#include "document/screen_forms.h"

#include "document/document.h"
#include "document/year_change/year_dialog.h"
#include "script/document/document_api.h"
#include "script/procedures/procedure.h"

namespace tavolin {

OpenedForm OpenScreenForm(TTavoDoc& document, FormRequest request) {
    const bool changesYear = document.Script().GetName(request.Form) == kYearFormName;
    if (changesYear) {
        if (const Error refusal = PrepareYearDialog(document); refusal != Error::None) return {.Result = refusal};
    }

    DocumentView& view = document.View();
    const bool becomesMainForm = !view.MainForm();
    // A period document is never shown as a whole, but the further forms that it opens are.
    const bool hidden = !document.IsInteractive() && (!request.ViewOnly || becomesMainForm);
    if (!request.Documents) request.Documents = document.CreateDocArray();

    if (FormWindow* open = view.FindForm(request.Form, *request.Documents)) {
        if (!hidden) {
            if (request.BeforeShowing) request.BeforeShowing(*open);
            open->BringUp(request.Field);
        }
        return {open};
    }

    std::unique_ptr<EForm> form = document.Script().NewForm(request.Form, request.Parent);
    if (!form) return {.Result = Error::Unspecified};
    FormWindow& window = view.CreateForm(std::move(form), request);
    if (request.Procedure) request.Procedure->Run();

    if (hidden) {
        if (becomesMainForm) window.Definition().Activate();
        return {&window, true};
    }
    if (request.BeforeShowing) request.BeforeShowing(window);
    if (changesYear) return {.Result = RunYearDialog(document, window)};
    window.Present();
    return {&window, true};
}

OpenedForm OpenFormByName(TTavoDoc& document, std::string_view name, DateRange range) {
    if (name.empty()) return {};
    try {
        return OpenScreenForm(document, {.Form = SymbolCode(name),
                                         .ViewOnly = document.Parent() != nullptr,
                                         .Documents = document.CreateDocArray(range)});
    } catch (const ETavoExcpt& failure) {
        if (failure.Index() != Error::FormNotDefined) throw;
        throw ETavoExcpt(Error::FormNotDefined, std::string("Vis formen ").append(name), failure.ExtraText());
    }
}

}  // namespace tavolin
