#include "windows/input_focus.h"

#include <utility>

#include "forms/fields/field.h"
#include "windows/fields/entry_field.h"
#include "windows/form/screen_window.h"
#include "windows/menus/document_menu.h"

namespace tavolin {

bool InputFocus::Commit() {
    EntryField* const field = fField;
    if (!field) return true;
    const bool accepted = field->Model().Commit();
    fRefusedText.reset();
    if (!field->Window().IsOpen()) return accepted;

    field->Refresh();
    if (!accepted) {
        ReturnTo(*field);
        fRefusedText = field->Model().Text();
    }
    return accepted;
}

bool InputFocus::CommitAndStay() {
    const ScreenWindow* const window = fWindow;
    return Commit() && fWindow == window;
}

bool InputFocus::Enter(EntryField& field) {
    if (fField == &field) return true;
    if (!CommitAndStay() || !field.Window().IsOpen()) return false;
    SetWindow(field.Window());
    SetField(&field);
    return true;
}

bool InputFocus::Activate(ScreenWindow& window, bool scroll) {
    if (fWindow == &window) return true;
    if (!CommitAndStay() || !window.IsOpen()) return false;
    SetWindow(window);
    EntryField* const field = window.FieldToResume();
    if (field && scroll) window.Area().ScrollToField(*field, true);
    SetField(field);
    return true;
}

bool InputFocus::YieldToDesktop() {
    if (!fField || fRefusedText != fField->Model().Text()) return CommitAndStay();
    ReturnTo(*fField);
    return false;
}

void InputFocus::Forget(const ScreenWindow& window) {
    if (fWindow != &window) return;
    if (fField) fField->Model().LoseFocus();
    fWindow = nullptr;
    fField = nullptr;
    fRefusedText.reset();
    fMenu.EnableInsertNote(false);
}

void InputFocus::SetWindow(ScreenWindow& window) {
    if (std::exchange(fWindow, &window) != &window) window.OnActivated();
}

void InputFocus::SetField(EntryField* field) {
    EntryField* const left = std::exchange(fField, field);
    if (left == field) return;
    if (left) left->OnLeft();
    if (field) field->OnEntered();
    fMenu.EnableInsertNote(field && field->Model().IsEditable());
}

void InputFocus::ReturnTo(EntryField& field) {
    SetWindow(field.Window());
    SetField(&field);
    field.Window().raise();
    field.Window().activateWindow();
    field.setFocus();
}

}  // namespace tavolin
