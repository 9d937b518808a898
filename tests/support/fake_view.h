#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "document/document_view.h"
#include "script/objects/button.h"
#include "script/objects/form.h"

namespace tavolin {

class FakeView;

/// A window that only remembers what it was told.
class FakeWindow : public FormWindow {
public:
    FakeWindow(FakeView& view, std::unique_ptr<EForm> form, FormRequest request)
        : Request(std::move(request)), fView(view), fForm(std::move(form)) {}

    FormRequest Request;
    bool Visible = false;
    bool Removed = false;

    EForm& Definition() override { return *fForm; }
    void Present() override { Visible = true; }
    void BringUp(Symbol field) override {
        Visible = true;
        Request.Field = field;
    }
    void RunYearDialog() override;

private:
    FakeView& fView;
    std::unique_ptr<EForm> fForm;
};

/// A document's view without widgets. A test sets what the user would answer and reads what was shown.
class FakeView : public DocumentView {
public:
    /// In the order of their making, removed ones too.
    std::list<FakeWindow> Windows;
    bool HasStatusForm = false;
    bool Closed = false;
    int Updates = 0;
    int CaptionUpdates = 0;
    std::vector<const EMenu*> Menus;
    std::vector<Symbol> ShownBoxes;

    bool FieldsAreValid = true;
    std::optional<ButtonSignal> DialogAnswer;
    std::optional<std::filesystem::path> FileNameToSave;
    /// What the user does in the form of the year change.
    std::function<void()> InYearDialog = [] {};
    /// What happens while a box of the script is open.
    std::function<void()> InDialogBox = [] {};

    FormWindow& CreateForm(std::unique_ptr<EForm> form, const FormRequest& request) override {
        return Windows.emplace_back(*this, std::move(form), request);
    }
    void CreateStatusForm(std::unique_ptr<EForm>, std::shared_ptr<TDocArray>) override { HasStatusForm = true; }
    FormWindow* FindForm(Symbol form, const TDocArray& documents) override;
    FakeWindow* MainForm() override { return Windows.empty() ? nullptr : &Windows.front(); }
    void RemoveForm(FormWindow& window) override { static_cast<FakeWindow&>(window).Removed = true; }

    void Show(bool show) override;
    void Close() override { Closed = true; }
    void RaiseMainForm() override {}

    bool ValidateActiveField() override { return FieldsAreValid; }
    bool ValidateAllFields() override { return FieldsAreValid; }
    void UpdateAllForms() override { ++Updates; }
    void UpdateMainField(Symbol) override {}
    void RefreshNoteMarks() override {}
    void RedrawForms(bool) override {}
    void UpdateCaption() override { ++CaptionUpdates; }

    void ClearScriptMenu() override { Menus.clear(); }
    void AddScriptMenu(const EMenu& menu) override { Menus.push_back(&menu); }
    void EnableMenuItem(Symbol, bool) override {}

    std::optional<ButtonSignal> ShowDialogBox(const EDialogBox& box) override;
    std::optional<std::filesystem::path> AskFileNameToSave(const std::filesystem::path&) override {
        return FileNameToSave;
    }

    void LoadOptions(CheckedReading&) override {}
    void SaveOptions(Settings&) const override {}
};

}  // namespace tavolin
