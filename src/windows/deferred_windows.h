#pragma once

#include <memory>
#include <vector>

#include "windows/document_windows.h"

namespace tavolin {

class WindowSet;

/// The windows of a period document, made only when one of them is to be seen or printed. A period's windows are
/// hardly ever shown, and a calculation may have hundreds of periods. Until then it keeps what the script has asked
/// of them, and hands it to the windows when they are made, so that they are as they would have been.
class DeferredWindows final : public DocumentWindows {
public:
    DeferredWindows(TTavoDoc& document, Commands& commands, TParamFile& colorSchemes);
    ~DeferredWindows() override;

    /// Whether the windows have been made.
    bool IsMade() const { return fMade != nullptr; }

    /// The first form is the main form, which a period never shows: it waits. Any other is made at once.
    FormWindow& CreateForm(std::unique_ptr<EForm> form, const FormRequest& request) override;
    void CreateStatusForm(std::unique_ptr<EForm> form, std::shared_ptr<TDocArray> documents) override;
    FormWindow* FindForm(Symbol form, const TDocArray& documents) override;
    FormWindow* MainForm() override;
    void RemoveForm(FormWindow& window) override;
    void Show(bool show) override;
    void Close() override;
    void RaiseMainForm() override;

    bool ValidateActiveField() override;
    bool ValidateAllFields() override;
    void UpdateAllForms() override;
    void UpdateMainField(Symbol field) override;
    void RefreshNoteMarks() override;
    void RedrawForms(bool remeasure) override;
    void UpdateCaption() override;

    void ClearScriptMenu() override;
    void AddScriptMenu(const EMenu& menu) override;
    void EnableMenuItem(Symbol item, bool enabled) override;

    std::optional<ButtonSignal> ShowDialogBox(const EDialogBox& box) override;
    std::optional<std::filesystem::path> AskFileNameToSave(const std::filesystem::path& folder) override;
    void LoadOptions(CheckedReading& settings) override;
    void SaveOptions(Settings& settings) const override;

    /// Those of the main document, which its periods share.
    const TFonts& ScreenFonts() const override;
    const TFonts& PrintFonts() const override;
    QWidget* MainWindow() const override;
    std::vector<TTavoForm*> OpenForms() const override;
    std::vector<const EMenuItem*> ScriptMenuItems() const override;

private:
    class WaitingForm;
    /// One request to the windows, in the order in which it came.
    struct Step {
        enum class Kind { MainForm, StatusForm, ClearMenu, AddMenu, EnableItem } What;
        const EMenu* Menu = nullptr;
        Symbol Item = 0;
        bool Enabled = false;
    };

    /// Makes the windows, as they would stand after the requests so far.
    WindowSet& Made() const;
    bool IsWaiting(const FormWindow& window) const;

    TTavoDoc& fDocument;
    Commands& fCommands;
    TParamFile& fColorSchemes;
    std::unique_ptr<WaitingForm> fMainForm;
    mutable std::unique_ptr<EForm> fStatusForm;
    mutable std::shared_ptr<TDocArray> fStatusDocuments;
    /// What the script has done to the menus since it last cleared them, in order; of several changes to one item
    /// in a row, only the latest.
    mutable std::vector<Step> fSteps;
    mutable std::unique_ptr<WindowSet> fMade;
    /// A main form that was removed before the windows were made lives as long as a removed window does.
    std::vector<std::unique_ptr<WaitingForm>> fRemoved;
    bool fClosed = false;
};

}  // namespace tavolin
