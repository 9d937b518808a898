#include "windows/deferred_windows.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "document/document.h"
#include "document/periods/doc_array.h"
#include "script/objects/form.h"
#include "windows/window_set.h"

namespace tavolin {

/// The main form until the windows are made, and then a way to it.
class DeferredWindows::WaitingForm final : public FormWindow {
public:
    WaitingForm(const DeferredWindows& windows, std::unique_ptr<EForm> form, const FormRequest& request)
        : Request(request), fWindows(windows), fForm(std::move(form)) {}

    const FormRequest Request;

    std::unique_ptr<EForm> TakeForm() { return std::move(fForm); }

    EForm& Definition() override { return fForm ? *fForm : Made().Definition(); }
    void Present() override { Made().Present(); }
    void BringUp(Symbol field) override { Made().BringUp(field); }
    void RunYearDialog() override { Made().RunYearDialog(); }

private:
    FormWindow& Made() const { return *fWindows.Made().MainForm(); }

    const DeferredWindows& fWindows;
    std::unique_ptr<EForm> fForm;
};

DeferredWindows::DeferredWindows(TTavoDoc& document, Commands& commands, TParamFile& colorSchemes)
    : fDocument(document), fCommands(commands), fColorSchemes(colorSchemes) {}

DeferredWindows::~DeferredWindows() = default;

WindowSet& DeferredWindows::Made() const {
    if (fMade) return *fMade;
    fMade = std::make_unique<WindowSet>(fDocument, fCommands, fColorSchemes);
    for (const Step& step : std::exchange(fSteps, {})) {
        switch (step.What) {
            case Step::Kind::MainForm: fMade->CreateForm(fMainForm->TakeForm(), fMainForm->Request); break;
            case Step::Kind::StatusForm:
                fMade->CreateStatusForm(std::move(fStatusForm), std::move(fStatusDocuments));
                break;
            case Step::Kind::ClearMenu: fMade->ClearScriptMenu(); break;
            case Step::Kind::AddMenu: fMade->AddScriptMenu(*step.Menu); break;
            case Step::Kind::EnableItem: fMade->EnableMenuItem(step.Item, step.Enabled); break;
        }
    }
    // The status line catches up with the values that it has not been shown.
    fClosed ? fMade->Close() : fMade->UpdateAllForms();
    return *fMade;
}

bool DeferredWindows::IsWaiting(const FormWindow& window) const {
    return !fMade && fMainForm && &window == fMainForm.get();
}

FormWindow& DeferredWindows::CreateForm(std::unique_ptr<EForm> form, const FormRequest& request) {
    if (fMade || fMainForm) return Made().CreateForm(std::move(form), request);
    fMainForm = std::make_unique<WaitingForm>(*this, std::move(form), request);
    fSteps.push_back({Step::Kind::MainForm});
    return *fMainForm;
}

void DeferredWindows::CreateStatusForm(std::unique_ptr<EForm> form, std::shared_ptr<TDocArray> documents) {
    if (fMade) return fMade->CreateStatusForm(std::move(form), std::move(documents));
    std::erase_if(fSteps, [](const Step& step) { return step.What == Step::Kind::StatusForm; });
    fStatusForm = std::move(form);
    fStatusDocuments = std::move(documents);
    fSteps.push_back({Step::Kind::StatusForm});
}

FormWindow* DeferredWindows::FindForm(Symbol form, const TDocArray& documents) {
    if (fMade) return fMade->FindForm(form, documents);
    const bool waits =
        fMainForm && fMainForm->Definition().Id() == form && fMainForm->Request.Documents->Range() == documents.Range();
    // Found, it is to be brought up.
    return waits ? Made().FindForm(form, documents) : nullptr;
}

FormWindow* DeferredWindows::MainForm() {
    return fMade ? fMade->MainForm() : fMainForm.get();
}

void DeferredWindows::RemoveForm(FormWindow& window) {
    if (!IsWaiting(window)) {
        if (fMade) fMade->RemoveForm(window);
        return;
    }
    std::erase_if(fSteps, [](const Step& step) { return step.What == Step::Kind::MainForm; });
    fRemoved.push_back(std::move(fMainForm));
}

void DeferredWindows::Show(bool show) {
    if (fMade || show) Made().Show(show);
}

void DeferredWindows::Close() {
    fClosed = true;
    if (fMade) fMade->Close();
}

void DeferredWindows::RaiseMainForm() {
    if (fMade) fMade->RaiseMainForm();
}

bool DeferredWindows::ValidateActiveField() {
    return !fMade || fMade->ValidateActiveField();
}

bool DeferredWindows::ValidateAllFields() {
    return !fMade || fMade->ValidateAllFields();
}

void DeferredWindows::UpdateAllForms() {
    if (fMade) fMade->UpdateAllForms();
}

void DeferredWindows::UpdateMainField(Symbol field) {
    if (fMade) fMade->UpdateMainField(field);
}

void DeferredWindows::RefreshNoteMarks() {
    if (fMade) fMade->RefreshNoteMarks();
}

void DeferredWindows::RedrawForms(bool remeasure) {
    if (fMade) fMade->RedrawForms(remeasure);
}

void DeferredWindows::UpdateCaption() {
    if (fMade) fMade->UpdateCaption();
}

void DeferredWindows::ClearScriptMenu() {
    if (fMade) return fMade->ClearScriptMenu();
    // Clearing takes the forms out of the menu too, but leaves them open.
    std::erase_if(fSteps, [](const Step& step) {
        return step.What == Step::Kind::AddMenu || step.What == Step::Kind::EnableItem;
    });
    const bool formsListed =
        std::ranges::any_of(fSteps, [](const Step& step) { return step.What == Step::Kind::MainForm; });
    if (formsListed && fSteps.back().What != Step::Kind::ClearMenu) fSteps.push_back({Step::Kind::ClearMenu});
}

void DeferredWindows::AddScriptMenu(const EMenu& menu) {
    if (fMade) return fMade->AddScriptMenu(menu);
    fSteps.push_back({Step::Kind::AddMenu, &menu});
}

void DeferredWindows::EnableMenuItem(Symbol item, bool enabled) {
    if (fMade) return fMade->EnableMenuItem(item, enabled);
    // Between two menus, a later change of an item replaces an earlier one.
    for (Step& step : fSteps | std::views::reverse) {
        if (step.What != Step::Kind::EnableItem) break;
        if (step.Item == item) {
            step.Enabled = enabled;
            return;
        }
    }
    fSteps.push_back({Step::Kind::EnableItem, nullptr, item, enabled});
}

std::optional<ButtonSignal> DeferredWindows::ShowDialogBox(const EDialogBox& box) {
    return Made().ShowDialogBox(box);
}

std::optional<std::filesystem::path> DeferredWindows::AskFileNameToSave(const std::filesystem::path& folder) {
    return Made().AskFileNameToSave(folder);
}

void DeferredWindows::LoadOptions(CheckedReading& settings) {
    Made().LoadOptions(settings);
}

void DeferredWindows::SaveOptions(Settings& settings) const {
    Made().SaveOptions(settings);
}

const TFonts& DeferredWindows::ScreenFonts() const {
    if (fMade || !fDocument.Parent()) return Made().ScreenFonts();
    return DocumentWindows::Of(*fDocument.Parent()).ScreenFonts();
}

const TFonts& DeferredWindows::PrintFonts() const {
    if (fMade || !fDocument.Parent()) return Made().PrintFonts();
    return DocumentWindows::Of(*fDocument.Parent()).PrintFonts();
}

QWidget* DeferredWindows::MainWindow() const {
    return Made().MainWindow();
}

std::vector<TTavoForm*> DeferredWindows::OpenForms() const {
    return Made().OpenForms();
}

std::vector<const EMenuItem*> DeferredWindows::ScriptMenuItems() const {
    return Made().ScriptMenuItems();
}

}  // namespace tavolin
