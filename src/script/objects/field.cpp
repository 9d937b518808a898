#include "script/objects/field.h"

#include "core/date_input.h"
#include "core/scoped_flag.h"
#include "core/text.h"
#include "script/document/document.h"
#include "script/objects/form.h"

namespace tavolin {
namespace {

constexpr std::size_t kMaxFieldText = 79;

}  // namespace

EField::EField(const EForm& form) : ESelect(form.Document()), fForm(form) {}

EField::~EField() = default;

void EField::Select(const ESwitch& applied) {
    SelectState state = SelectState::DisplayOnly;
    switch (applied.Kind) {
        case SwitchKind::DisplayOnly: break;
        case SwitchKind::Input: state = SelectState::Input; break;
        case SwitchKind::Link:
            state = SelectState::Link;
            fLinkForm = applied.FirstCode;
            fLinkField = applied.SecondCode;
            break;
        default: ReportError(Error::InvalidSelect, {}, "EField::SetSelect");
    }
    if (state == fState) return;
    // What was typed over a formula must not stay in a field that can no longer be edited.
    if (fState == SelectState::Input) Document().ResetVariable(Id());
    fState = state;
    fStateChanged = true;
}

SelectState EField::GetSelectState() {
    fStateChanged = false;
    return fState;
}

bool EField::NeedsUpdate() const {
    const bool textDiffers = Document().GetFormattedValueChecked(Id(), {.Decimals = fFormat.Decimals}) != fText;
    return textDiffers || fStateChanged;
}

void EField::KeepText(std::string_view text) {
    fText = text.substr(0, kMaxFieldText);
}

std::string EField::SetText(std::string_view text) {
    std::string shown = fFormat.DisplayText(text);
    KeepText(text);
    return shown;
}

InputResult EField::CheckInput(std::string_view input) {
    return Check(input, true);
}

InputResult EField::RefuseAsNoNumber(std::string_view input) {
    return Check(input, false);
}

InputResult EField::Check(std::string_view input, bool readable) {
    EDocument& document = Document();
    const InputResult result = CheckAndStore(input, readable);
    if (!result.Accepted && !document.Live()->Busy) document.ValuesSettled();
    return result;
}

InputResult EField::CheckAndStore(std::string_view input, bool readable) {
    EDocument& document = Document();
    const ScopedFlag checking(document.Live()->Busy);
    KeepText(Trim(input));
    const bool badDate = fFormat.Kind == FieldKind::Date && !fText.empty() && NormalizeDateText(fText) != 0;
    const bool legal = readable && !badDate && CompleteFromLists();

    // Windows that are redrawn while a box is open put the variable's old value back into the field's text.
    const std::string entered = fText;
    document.Live()->ActiveField = this;
    document.Live()->ActiveValue = entered;
    if (badDate) {
        document.ShowDialogBox(document.Settings().DateBox);
        return {};
    }
    if (!readable) return RefuseFormat(Error::BadExpression);
    if (!legal && !document.ShowDialogBox(document.Settings().LimitBox)) return {};
    fText = entered;
    return Store();
}

/// Replaces the text by the list entry that it matches. False when it must match one and does not.
bool EField::CompleteFromLists() {
    std::optional<std::string> entry;
    if (fChoiceList) entry = fChoiceList->FindField(fText, fFormat.ListColumn);
    if (!entry && fLegalList) entry = fLegalList->FindField(fText, 1);
    if (entry) KeepText(*entry);
    return entry || !(fLegalList || (fChoiceList && fLegalIsChoiceList));
}

InputResult EField::RefuseFormat(Error error) {
    Document().ShowDialogBox(Document().Settings().FormatBox);
    return {false, error};
}

InputResult EField::Store() {
    EDocument& document = Document();
    const VariableState before = document.FormulaBase().GetState(Id());
    if (const Error error = document.PutValue(Id(), fText); error != Error::None) return RefuseFormat(error);
    if (fExitProc && fExitProc->Run()) return {true};
    if (fExitProc) document.FormulaBase().RestoreState(before);
    document.EvaluateSelects();
    return {!fExitProc};
}

}  // namespace tavolin
