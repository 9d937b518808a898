// A field's value and look. field_editing.cpp has the editing, and field_notes.cpp the notes.

#include "forms/fields/field.h"

#include "core/text.h"
#include "document/periods/doc_array.h"
#include "forms/fields/field_text.h"
#include "forms/fonts/fonts.h"
#include "forms/form.h"
#include "script/document/document.h"

namespace tavolin {
namespace {

constexpr std::size_t kMaxValueLength = 80;

bool LooksNegative(std::string_view text) {
    text = TrimLeft(text);
    return text.starts_with('-') || text.starts_with('(');
}

}  // namespace

TTavoField::TTavoField(TTavoForm& form, EField& definition)
    : fForm(form),
      fDefinition(&definition),
      fVariableName(definition.Document().GetName(definition.Id())),
      fLine(definition.Line()),
      fColumn(definition.Column()),
      fWidth(definition.Width()) {}

TTavoField::TTavoField(TTavoForm& form, Fragment cell)
    : fForm(form), fCell(std::move(cell)), fColumn(fCell->Column), fWidth(fCell->Width), fValueText(fCell->Text) {}

const FieldFormat& TTavoField::Format() const {
    return fCell ? fCell->Format : fDefinition->Format();
}

SelectState TTavoField::State() const {
    return fDefinition ? fDefinition->GetSelectState() : SelectState::DisplayOnly;
}

bool TTavoField::IsViewOnly() const {
    return !fDefinition || fForm.IsViewOnly();
}

std::size_t TTavoField::ChoiceCount() const {
    return State() == SelectState::Input && fDefinition->ChoiceList() ? fDefinition->ChoiceList()->GetCount() : 0;
}

bool TTavoField::UpdateText() {
    if (!fDefinition) return true;
    const FieldFormat& format = Format();
    TDocArray& documents = fForm.Documents();
    // A printout counts a number without a value as 0, as it does in its other lines.
    std::string value = fForm.Kind() == FormKind::Print
                            ? documents.GetValueByCode(fDefinition->Id(), format.Decimals).Text
                            : documents.GetScreenValue(fDefinition->Id(), format.Decimals).Text;
    if (format.ListColumn > 1 && IsChoiceList()) {
        value = fDefinition->ChoiceList()->FindField(value, format.ListColumn).value_or(value);
    }
    // The script's procedures read the entry from the definition for as long as it is being checked.
    value = fCommitting ? format.DisplayText(value) : fDefinition->SetText(value);
    if (value.size() > kMaxValueLength) return false;
    if (!value.empty() && IsControl(value.back())) value.pop_back();
    fValueText = std::move(value);
    return true;
}

const std::string& TTavoField::GetValueText() {
    UpdateText();
    return fValueText;
}

std::string TTavoField::GetDisplayText() {
    if (!fDefinition) return fValueText;
    return FormatDisplay(GetValueText(), Format(),
                         {.Width = fWidth, .NegSign = fForm.ScreenFonts().NegSign, .ChoiceMark = IsChoiceList()});
}

std::string TTavoField::ShownText() {
    if (fTyped) return fText;
    return fEditing ? FormatEditing(GetValueText(), Format(), fForm.ScreenFonts().NegSign) : GetDisplayText();
}

FieldChange TTavoField::Refresh() {
    if (!fForm.IsCurrent()) return {};
    if (!IsEditable() && !fCommitting) StopEditing();

    FieldChange change;
    std::string text = ShownText();
    change.Text = text != fText;
    fText = std::move(text);

    FieldLook look = PresentLook();
    change.Look = look != fLook;
    fLook = std::move(look);
    return change;
}

StyleRole TTavoField::ScreenRole() const {
    if (fForm.Kind() == FormKind::Status) return kCanvasFontRole;
    if (GetNoteState() != NoteState::None) return StyleRole::NO;
    if (State() == SelectState::DisplayOnly) return StyleRole::RO;
    if (State() == SelectState::Link) return StyleRole::SF;
    if (IsChoiceList()) return StyleRole::CHL;
    return IsToggle() ? StyleRole::TOG : StyleRole::FBG;
}

Font TTavoField::FontIn(const TFonts& fonts, StyleRole role) const {
    Font font = fonts.FontOf(role);
    font.Bold |= Format().Bold;
    font.Italic |= Format().Italic;
    font.Underline |= Format().Underline;
    return font;
}

FieldLook TTavoField::PresentLook() const {
    const TFonts& fonts = fForm.ScreenFonts();
    const StyleRole role = ScreenRole();
    const bool isLink = State() == SelectState::Link;
    FieldLook look{.Role = role,
                   .TextFont = FontIn(fonts, role),
                   .Background = role == kCanvasFontRole ? fForm.GetBackgroundColor() : fonts.GetBGColor(role),
                   .ReadOnly = IsViewOnly() || !IsEditable(),
                   .HandCursor = !IsViewOnly() && (isLink || IsChoiceList())};

    if (look.Background == fForm.GetBackgroundColor() && role != kCanvasFontRole) {
        if (isLink) look.Marker = FieldMarker::Bracket;
        if (IsEditable() || IsToggle()) look.Marker = FieldMarker::Underline;
    }
    if (fEditing || (fFocused && !IsEditable())) {
        look.Background = Color::FromSystem(SystemColor::Window);
    } else if (IsNumeric() && LooksNegative(fText)) {
        look.TextFont.TextColor = fonts.NegColor;
    }
    return look;
}

}  // namespace tavolin
