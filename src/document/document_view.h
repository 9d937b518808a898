#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/drawing/geometry.h"
#include "core/symbol_code.h"

namespace tavolin {

class EDialogBox;
class EForm;
class EMenu;
class EProcedure;
class CheckedReading;
class FormWindow;
class Settings;
class TDocArray;
enum class ButtonSignal;

/// A wish to see a screen form.
struct FormRequest {
    Symbol Form = 0;
    /// The field that gets the focus; 0 leaves the choice to the window.
    Symbol Field = 0;
    /// The form of the link field that asks.
    const EForm* Parent = nullptr;
    /// The link field's place on the screen; without one the window is cascaded.
    std::optional<Point> Position;
    /// The window belongs to a period document, or is opened from one that does.
    bool ViewOnly = false;
    /// The periods whose values are shown; null for the whole document. A view always gets one.
    std::shared_ptr<TDocArray> Documents;
    /// Runs once if a window is made.
    const EProcedure* Procedure = nullptr;
    /// Runs with the window just before it is shown or brought up. The form of the year change is shown until the
    /// user closes it, and is gone again when the request has been carried out.
    std::function<void(FormWindow&)> BeforeShowing;
};

/// The window of one screen form.
class FormWindow {
public:
    virtual ~FormWindow() = default;

    virtual EForm& Definition() = 0;
    /// Shows a new window, with its note marks up to date.
    virtual void Present() = 0;
    /// Shows and raises an open window, and moves the focus to the field unless that is 0.
    virtual void BringUp(Symbol field) = 0;
    /// Shows the form of the year change until the user closes it, which commits its fields and only hides it.
    /// It takes neither the menus nor the status line.
    virtual void RunYearDialog() = 0;
};

/// The windows of one document in one tax year: open forms, status line, menus, fonts and the active field.
/// Whatever it removes may be inside its own event handler: it must be unlinked at once and destroyed later.
class DocumentView {
public:
    virtual ~DocumentView() = default;

    /// Makes a hidden window and lists it as open. The first one becomes the main form.
    virtual FormWindow& CreateForm(std::unique_ptr<EForm> form, const FormRequest& request) = 0;
    /// Makes the status line and docks it in the main form, if there is one.
    virtual void CreateStatusForm(std::unique_ptr<EForm> form, std::shared_ptr<TDocArray> documents) = 0;
    /// The open window of that form whose documents have the same `Range`, or null.
    virtual FormWindow* FindForm(Symbol form, const TDocArray& documents) = 0;
    /// Null until a form has been opened.
    virtual FormWindow* MainForm() = 0;
    virtual void RemoveForm(FormWindow& window) = 0;

    /// True shows the main form. False removes all forms but that and the status line, and hides them.
    virtual void Show(bool show) = 0;
    /// Takes every window off the screen for good, and commits nothing. The view is destroyed later, before its
    /// script; until then it must leave the document alone, which may by now be in another year.
    virtual void Close() = 0;
    virtual void RaiseMainForm() = 0;

    /// Commits the field that has the focus; false when it refuses its text.
    virtual bool ValidateActiveField() = 0;
    /// Commits the fields of all forms, front form first, and stops with false at one that refuses.
    virtual bool ValidateAllFields() = 0;
    /// Commits the active field, then lets every form read its values again.
    virtual void UpdateAllForms() = 0;
    /// Lets one field of the main form read its value again.
    virtual void UpdateMainField(Symbol field) = 0;
    virtual void RefreshNoteMarks() = 0;
    /// Cascades the windows again; `remeasure` lays them out first, as after a change of screen.
    virtual void RedrawForms(bool remeasure) = 0;
    /// The document's title has changed.
    virtual void UpdateCaption() = 0;

    virtual void ClearScriptMenu() = 0;
    /// The menu lives as long as the script.
    virtual void AddScriptMenu(const EMenu& menu) = 0;
    virtual void EnableMenuItem(Symbol item, bool enabled) = 0;

    /// Shows a box of the script modally. Nothing when it is closed without a button.
    virtual std::optional<ButtonSignal> ShowDialogBox(const EDialogBox& box) = 0;
    /// The dialog "Gem Tavolin beregning", with the filter "Tavolin dokumenter (*.tvk)" and the name "*.tvk" to start
    /// with. It adds the extension, asks before overwriting and refuses a read-only file.
    virtual std::optional<std::filesystem::path> AskFileNameToSave(const std::filesystem::path& folder) = 0;

    /// Reads the screen and print fonts, before the first form is made; the document's own options have been read
    /// by then. Neither is called for a period document, which uses the fonts of its main document.
    virtual void LoadOptions(CheckedReading& settings) = 0;
    virtual void SaveOptions(Settings& settings) const = 0;
};

}  // namespace tavolin
