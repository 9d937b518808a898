#include "windows/window_set.h"

#include <algorithm>
#include <ranges>

#include "core/encoding.h"
#include "core/messages.h"
#include "document/document.h"
#include "document/document_host.h"
#include "forms/fonts/font_settings.h"
#include "forms/form.h"
#include "platform/file_dialogs.h"
#include "platform/qt_messages.h"
#include "script/objects/form.h"
#include "windows/deferred_windows.h"
#include "windows/dialogs/font_dialog.h"
#include "windows/dialogs/script_box_dialog.h"
#include "windows/fields/entry_field.h"
#include "windows/form/screen_window.h"
#include "windows/form/status_line.h"

namespace tavolin {
namespace {

bool IsReadOnly(const std::filesystem::path& file) {
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::status(file, unknown);
    return exists(status) &&
           (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

}  // namespace

DocumentWindows& DocumentWindows::Of(const TTavoDoc& document) {
    return dynamic_cast<DocumentWindows&>(document.View());
}

std::unique_ptr<DocumentWindows> CreateDocumentWindows(TTavoDoc& document, Commands& commands,
                                                       TParamFile& colorSchemes) {
    if (document.Parent()) return std::make_unique<DeferredWindows>(document, commands, colorSchemes);
    return std::make_unique<WindowSet>(document, commands, colorSchemes);
}

WindowSet::WindowSet(TTavoDoc& document, Commands& commands, TParamFile& colorSchemes)
    : fDocument(document),
      fCommands(commands),
      fColorSchemes(colorSchemes),
      fFonts(document.Parent() ? dynamic_cast<WindowSet&>(document.Parent()->View()).fFonts
                               : std::make_shared<FontSets>()) {}

WindowSet::~WindowSet() {
    Close();
    for (const QPointer<QWidget>& window : fRemoved) delete window;
}

FormWindow& WindowSet::CreateForm(std::unique_ptr<EForm> form, const FormRequest& request) {
    auto model = std::make_unique<TTavoForm>(fDocument, std::move(form), request.Documents, ScreenFonts(),
                                             request.ViewOnly ? FormKind::ViewOnly : FormKind::Screen);
    auto window = std::make_unique<ScreenWindow>(*this, std::move(model), request);
    if (fStatusLine) window->SetStatusLine(*fStatusLine);
    fCascade.Place(*window, request.Position);

    fMenu.AddForm(*window);
    if (!fMainForm) fMainForm = window.get();
    return **fWindows.insert(fWindows.begin(), std::move(window));
}

void WindowSet::CreateStatusForm(std::unique_ptr<EForm> form, std::shared_ptr<TDocArray> documents) {
    fStatusLine = std::make_unique<StatusLine>(
        std::make_unique<TTavoForm>(fDocument, std::move(form), std::move(documents), ScreenFonts(), FormKind::Status));
    for (const auto& window : fWindows) window->SetStatusLine(*fStatusLine);
}

FormWindow* WindowSet::FindForm(Symbol form, const TDocArray& documents) {
    for (const auto& window : fWindows) {
        if (window->Definition().Id() == form && window->Form().IsSameDocForm(documents)) return window.get();
    }
    return nullptr;
}

FormWindow* WindowSet::MainForm() {
    return fMainForm;
}

QWidget* WindowSet::MainWindow() const {
    return fMainForm;
}

std::vector<TTavoForm*> WindowSet::OpenForms() const {
    std::vector<TTavoForm*> forms;
    forms.reserve(fWindows.size());
    for (const auto& window : fWindows) forms.push_back(&window->Form());
    return forms;
}

void WindowSet::RemoveForm(FormWindow& window) {
    const auto listed = std::ranges::find_if(fWindows, [&](const auto& each) { return each.get() == &window; });
    if (listed == fWindows.end()) return;
    ScreenWindow* const removed = listed->release();
    fWindows.erase(listed);
    std::erase(fRemoved, nullptr);
    fRemoved.emplace_back(removed);

    if (removed == fMainForm) fMainForm = nullptr;
    fFocus.Forget(*removed);
    fMenu.RemoveForm(*removed);
    removed->Retire();
    CloseLinkedForms(*removed);
}

void WindowSet::CloseLinkedForms(const ScreenWindow& opener) {
    const auto findLinked = [&] { return std::ranges::find(fWindows, &opener, &ScreenWindow::Opener); };
    for (auto linked = findLinked(); linked != fWindows.end(); linked = findLinked()) RemoveForm(**linked);
}

void WindowSet::HideMainForm() {
    CloseLinkedForms(*fMainForm);
    fFocus.Forget(*fMainForm);
    fMainForm->hide();
}

void WindowSet::RemoveFormsBut(const ScreenWindow* kept) {
    while (fWindows.size() > (kept ? 1 : 0)) RemoveForm(*fWindows[fWindows.front().get() == kept ? 1 : 0]);
}

void WindowSet::RequestClose(ScreenWindow& window) {
    if (&window == fMainForm) {
        if (fDocument.Parent()) return HideMainForm();
        fDocument.Host().CloseDocument();
        return;
    }
    // The typed text may be in a linked form, which goes with this one.
    if (!fFocus.Commit() || !window.IsOpen()) return;
    if (window.isModal()) return window.hide();

    ScreenWindow* const next = window.Opener() ? window.Opener() : fMainForm;
    RemoveForm(window);
    if (next->isVisible()) next->BringUp(0);
}

void WindowSet::Show(bool show) {
    if (!fMainForm) return;
    if (show) return fMainForm->Present();
    RemoveFormsBut(fMainForm);
    HideMainForm();
}

void WindowSet::Close() {
    fClosed = true;
    RemoveFormsBut(nullptr);
}

void WindowSet::RaiseMainForm() {
    if (fMainForm && fMainForm->isVisible()) fMainForm->BringUp(0);
}

void WindowSet::BringFormToFront(ScreenWindow& window) {
    const auto listed = std::ranges::find(fWindows, &window, &std::unique_ptr<ScreenWindow>::get);
    if (listed == fWindows.begin() || listed == fWindows.end()) return;
    std::rotate(fWindows.begin(), listed, listed + 1);
    RedrawForms(false);
}

void WindowSet::RedrawForms(bool remeasure) {
    if (fClosed) return;
    fCascade = {};
    if (!remeasure && !fDocument.Options().CascadeForms) return;
    if (remeasure && fMainForm) fMainForm->Area().Sheet().MeasureProgramFont();
    if (remeasure && fStatusLine) fStatusLine->CalculateLayout();
    for (const auto& window : fWindows | std::views::reverse) {
        if (remeasure) window->CalculateLayout();
        fCascade.Place(*window);
    }
}

void WindowSet::UpdateAllForms() {
    fFocus.Commit();
    RefreshForms();
}

void WindowSet::RefreshForms() {
    if (fClosed) return;
    // A hidden window catches up when it is shown.
    for (const auto& window : fWindows) {
        if (window->isVisible()) window->RefreshFields();
    }
    if (fStatusLine) fStatusLine->Refresh();
}

void WindowSet::UpdateMainField(Symbol field) {
    if (EntryField* const shown = fMainForm ? fMainForm->FindField(field) : nullptr) shown->Refresh();
}

void WindowSet::UpdateCaption() {
    for (const auto& window : fWindows) window->UpdateCaption();
}

void WindowSet::EditFonts(bool forPrint) {
    TFonts& fonts = forPrint ? fFonts->Print : fFonts->Screen;
    // The windows behind the dialog must not be painted in fonts that they have not been laid out for.
    TFonts edited = fonts;
    const FontChange change = tavolin::EditFonts(DialogParent(), edited, fColorSchemes);
    fonts = edited;

    if (change == FontChange::None || fClosed) return;
    fDocument.UpdateAllForms();
    if (change == FontChange::Fonts) fDocument.RedrawForms(true);
    for (const auto& window : fWindows) window->update();
}

std::optional<ButtonSignal> WindowSet::ShowDialogBox(const EDialogBox& box) {
    return ShowScriptBox(DialogParent(), box);
}

std::optional<std::filesystem::path> WindowSet::AskFileNameToSave(const std::filesystem::path& folder) {
    FileQuestion question{"Gem Tavolin beregning", "Tavolin dokumenter (*.tvk)|*.tvk", "tvk", folder, "*.tvk"};
    while (true) {
        std::optional<std::filesystem::path> file = AskFileToSave(DialogParent(), question);
        if (!file || !IsReadOnly(*file)) return file;
        ShowWarning("Filen er skrivebeskyttet. Vælg et andet navn."_dk);
        question.Folder = file->parent_path();
    }
}

void WindowSet::LoadOptions(CheckedReading& settings) {
    LoadFromRegistry(fFonts->Screen, settings, fColorSchemes);
    LoadFromRegistry(fFonts->Print, settings, fColorSchemes);
}

void WindowSet::SaveOptions(Settings& settings) const {
    SaveToRegistry(fFonts->Screen, settings);
    SaveToRegistry(fFonts->Print, settings);
}

}  // namespace tavolin
