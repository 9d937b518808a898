#include "core/messages.h"
#include "core/number_text.h"
#include "core/scoped_flag.h"
#include "core/text.h"
#include "core/typed_amount.h"
#include "document/document.h"
#include "document/periods/doc_array.h"
#include "forms/fields/field.h"
#include "forms/fields/field_text.h"
#include "forms/form.h"

namespace tavolin {

void TTavoField::BeginEdit() {
    if (IsViewOnly()) return;
    fFocused = true;
    if (IsEditable()) fEditing = true;
}

void TTavoField::SetTypedText(std::string text) {
    if (!fEditing) return;
    fText = std::move(text);
    fTyped = true;
}

void TTavoField::StopEditing() {
    fEditing = false;
    fTyped = false;
}

bool TTavoField::Commit() {
    if (fCommitting) return true;
    if (fTyped && fForm.IsCurrent() && IsEditable()) return StoreTyped(std::string(fText));
    StopEditing();
    return true;
}

bool TTavoField::StoreTyped(std::string_view text) {
    if (!fDefinition || !IsNumeric()) return StoreText(text);
    const TypedAmount amount = ReadTypedAmount(text, Format().Decimals);
    // A text that is no number is the script's to refuse, unless a list of the field's knows it.
    if (amount.Taken() || amount.Kind == TypedAmount::Reading::NoNumber) return StoreText(amount.Text);
    // The box takes the focus, and losing the focus commits.
    const ScopedFlag committing(fCommitting);
    if (amount.Kind == TypedAmount::Reading::Exponent) {
        // The script's own box says why, as it does for any other text that is no number.
        static_cast<void>(fDefinition->RefuseAsNoNumber(NormalizeInput(amount.Text, Format())));
    } else {
        ShowWarning(amount.Refusal);
    }
    return false;
}

bool TTavoField::IsPresentValue(std::string_view text) {
    const std::string& value = GetValueText();
    return IsNumeric() && ShowsTurnedSign(value, Format()) ? ToggleSign(text) == value : text == value;
}

bool TTavoField::StoreText(std::string_view text) {
    if (!fDefinition) return true;
    const std::string input = NormalizeInput(text, Format());
    if (IsPresentValue(input)) {
        StopEditing();
        return true;
    }
    if (!CheckInput(input)) return false;
    StopEditing();
    if (!fForm.IsCurrent()) return true;

    TTavoDoc& document = fForm.Document();
    const Error passedOn = document.AcceptTypedValue(fDefinition->Id(), fForm.Documents().Range());
    document.UpdateAllForms();
    if (passedOn != Error::None) throw ETavoExcpt(passedOn, fVariableName, "TTavoField::StoreText");
    return UpdateText();
}

bool TTavoField::CheckInput(std::string_view input) {
    // The script's boxes take the focus, and losing the focus commits.
    const ScopedFlag committing(fCommitting);
    return fDefinition->CheckInput(input).Accepted;
}

void TTavoField::Toggle() {
    if (!IsToggle() || IsViewOnly()) return;
    const std::vector<std::string>& items = fDefinition->ChoiceList()->Items();
    const std::string first = ExtractChoiceItem(items.front(), 1);
    StoreText(ExtractChoiceItem(GetValueText(), 1) != first ? first : ExtractChoiceItem(items.back(), 1));
}

FieldAction TTavoField::ClickAction() const {
    if (IsViewOnly()) return FieldAction::Ignore;
    if (IsChoiceList()) return FieldAction::ChoiceList;
    if (State() == SelectState::Link) return FieldAction::OpenLink;
    if (State() == SelectState::DisplayOnly) return FieldAction::Refuse;
    return OpensNote() ? FieldAction::InsertNote : FieldAction::Edit;
}

FieldAction TTavoField::KeyAction() const {
    if (!IsSelectable()) return FieldAction::Ignore;
    if (OpensNote()) return FieldAction::InsertNote;
    if (State() == SelectState::Link) return FieldAction::OpenLink;
    if (IsViewOnly()) return FieldAction::Ignore;
    if (IsChoiceList()) return FieldAction::ChoiceList;
    return IsToggle() ? FieldAction::Toggle : FieldAction::Edit;
}

}  // namespace tavolin
