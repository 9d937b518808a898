#pragma once

#include <memory>
#include <vector>

#include <QPointer>

#include "forms/fonts/fonts.h"
#include "forms/fonts/program_font.h"
#include "windows/cascade.h"
#include "windows/document_windows.h"
#include "windows/input_focus.h"
#include "windows/menus/document_menu.h"

namespace tavolin {

class ScreenWindow;
class StatusLine;

/// The open windows of one document, with the menu, the status line, the fonts and the focus that they share.
class WindowSet final : public DocumentWindows {
public:
    WindowSet(TTavoDoc& document, Commands& commands, TParamFile& colorSchemes);
    ~WindowSet() override;

    TTavoDoc& Document() const { return fDocument; }
    Commands& Application() const { return fCommands; }
    DocumentMenu& Menu() { return fMenu; }
    InputFocus& Focus() { return fFocus; }
    /// After `Close` the document must be left alone.
    bool IsClosed() const { return fClosed; }

    void BringFormToFront(ScreenWindow& window);
    /// The user wants a window closed. It stays if a field refuses its text or the document stays open.
    void RequestClose(ScreenWindow& window);
    void EditFonts(bool forPrint);

    FormWindow& CreateForm(std::unique_ptr<EForm> form, const FormRequest& request) override;
    void CreateStatusForm(std::unique_ptr<EForm> form, std::shared_ptr<TDocArray> documents) override;
    FormWindow* FindForm(Symbol form, const TDocArray& documents) override;
    FormWindow* MainForm() override;
    void RemoveForm(FormWindow& window) override;
    void Show(bool show) override;
    void Close() override;
    void RaiseMainForm() override;

    bool ValidateActiveField() override { return fFocus.Commit(); }
    /// No other field can hold typed text, since the focus never leaves one that does.
    bool ValidateAllFields() override { return fFocus.Commit(); }
    void UpdateAllForms() override;
    void UpdateMainField(Symbol field) override;
    void RefreshNoteMarks() override { RefreshForms(); }
    void RedrawForms(bool remeasure) override;
    void UpdateCaption() override;

    void ClearScriptMenu() override { fMenu.Clear(); }
    void AddScriptMenu(const EMenu& menu) override { fMenu.AddEngineMenu(menu); }
    void EnableMenuItem(Symbol item, bool enabled) override { fMenu.EnableEngineItem(item, enabled); }

    std::optional<ButtonSignal> ShowDialogBox(const EDialogBox& box) override;
    std::optional<std::filesystem::path> AskFileNameToSave(const std::filesystem::path& folder) override;
    void LoadOptions(CheckedReading& settings) override;
    void SaveOptions(Settings& settings) const override;

    const TFonts& ScreenFonts() const override { return fFonts->Screen; }
    /// Measured on the main form's canvas, when that is made and when the screen changes.
    TTavoFont& ProgramFont() const { return fFonts->Program; }
    const TFonts& PrintFonts() const override { return fFonts->Print; }
    QWidget* MainWindow() const override;
    std::vector<TTavoForm*> OpenForms() const override;
    std::vector<const EMenuItem*> ScriptMenuItems() const override { return fMenu.EngineItems(); }

private:
    struct FontSets {
        TFonts Screen{false};
        TFonts Print{true};
        TTavoFont Program{"Courier new", kDefaultFontSize};
    };

    void RefreshForms();
    void CloseLinkedForms(const ScreenWindow& opener);
    void HideMainForm();
    void RemoveFormsBut(const ScreenWindow* kept);

    TTavoDoc& fDocument;
    Commands& fCommands;
    TParamFile& fColorSchemes;
    /// Shared with the periods.
    std::shared_ptr<FontSets> fFonts;
    DocumentMenu fMenu{*this};
    InputFocus fFocus{fMenu};
    Cascade fCascade;
    std::unique_ptr<StatusLine> fStatusLine;
    /// The front one first.
    std::vector<std::unique_ptr<ScreenWindow>> fWindows;
    /// These await the end of the handler that removed them.
    std::vector<QPointer<QWidget>> fRemoved;
    ScreenWindow* fMainForm = nullptr;
    bool fClosed = false;
};

}  // namespace tavolin
