#include "windows/fields/field_actions.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "core/messages.h"
#include "document/document.h"
#include "document/document_notes.h"
#include "document/screen_forms.h"
#include "forms/form.h"
#include "platform/qt_text.h"
#include "platform/typing_burst.h"
#include "windows/dialogs/choice_list_dialog.h"
#include "windows/fields/entry_field.h"
#include "windows/form/navigation.h"
#include "windows/form/screen_window.h"
#include "windows/form/window_keys.h"
#include "windows/window_set.h"

namespace tavolin {
namespace {

InputFocus& FocusOf(const EntryField& field) {
    return field.Window().Windows().Focus();
}

void ExecChoiceList(EntryField& field, std::string_view typed) {
    TTavoField& model = field.Model();
    const EField& definition = *model.Definition();
    const ChoiceQuestion question{.Caption = definition.OptionText(),
                                  .Choices = definition.ChoiceList()->Items(),
                                  .LimitToList = definition.LegalIsChoiceList(),
                                  .ValueColumn = model.Format().ListColumn,
                                  .Current = model.GetValueText(),
                                  .Typed = std::string(typed),
                                  .TakeTyped = [&field, &model](std::string_view text) {
                                      return !field.Window().IsOpen() || model.StoreTyped(text);
                                  }};
    const std::optional<ChoiceAnswer> choice = AskChoice(&field.Window(), question, model.Form().ScreenFonts());
    // A line of the list is the year's own text, and keeps its rules.
    if (choice && !choice->Typed && field.Window().IsOpen()) model.StoreText(choice->Text);
}

/// `typedOn` is when a key that types, other than Space, opened it, and nothing for a click or Space.
void OpenLink(EntryField& field, std::optional<std::uint64_t> typedOn) {
    ScreenWindow& window = field.Window();
    const EField& definition = *field.Model().Definition();
    const QPoint place = field.mapToGlobal(QPoint());
    FormRequest request{.Form = definition.LinkForm(),
                        .Field = definition.LinkField(),
                        .Parent = &window.Definition(),
                        .Position = Point{place.x(), place.y()},
                        .ViewOnly = window.Form().IsViewOnly(),
                        .Documents = window.Documents()};
    // Whoever types on a link took it for a field and types on without looking, so that the keys after the one that
    // opened it would overwrite the form's field: "480" would store 80 there. A click or Space means to open it.
    // The question to save first comes up before the form of the year change, which takes the keys as soon as it
    // shows and is gone again when the opening returns.
    std::optional<LinkTyping> typing;
    if (typedOn) {
        typing.emplace(*typedOn, window);
        request.BeforeShowing = [&typing](FormWindow& form) { typing->Opened(dynamic_cast<QWidget*>(&form)); };
    }
    const OpenedForm opened = OpenScreenForm(window.Form().Document(), std::move(request));
    if (opened.Created && window.IsOpen()) dynamic_cast<ScreenWindow&>(*opened.Window).SetOpener(window);
}

void RefuseClick(EntryField& field) {
    ShowMessageBox({"Der kan ikke indtastes i dette felt!", "Fast felt", MessageIcon::Warning});
    ScreenWindow& window = field.Window();
    if (!window.IsOpen()) return;
    EntryField* const next = FindNextField(window.Area().Sheet().Fields(), field, Direction::Next);
    next ? window.FocusField(*next, false) : Beep();
}

/// Tells whether the action is the line edit's own. `typed` is the text of the key that asked for it, and `typedOn`
/// when that key was typed, given when it types and is not Space.
bool CarryOut(FieldAction action, EntryField& field, std::string_view typed = {},
              std::optional<std::uint64_t> typedOn = std::nullopt) {
    switch (action) {
        case FieldAction::Edit: return true;
        case FieldAction::Ignore: return false;
        case FieldAction::Refuse: RefuseClick(field); return false;
        case FieldAction::InsertNote: InsertNote(field); return false;
        case FieldAction::ChoiceList: ExecChoiceList(field, typed); break;
        case FieldAction::Toggle: field.Model().Toggle(); break;
        case FieldAction::OpenLink: OpenLink(field, typedOn); break;
    }
    field.Refresh();
    if (FocusOf(field).Field() == &field) field.SelectContent();
    return false;
}

void InsertNoteByKey(EntryField& field) {
    const TTavoField& model = field.Model();
    if (model.Form().Document().Notes().Running() && model.Format().NoteMode == FieldNoteMode::NoNotes) {
        return ShowWarning("Der kan ikke indtastes noter i dette felt!");
    }
    InsertNote(field);
}

bool HandleCommandKey(EntryField& field, const QKeyEvent& key) {
    if (!key.modifiers().testFlag(Qt::ControlModifier)) return false;
    const auto isKeypad = [&](Qt::Key code) { return key.key() == code && key.modifiers() & Qt::KeypadModifier; };
    if (key.key() == Qt::Key_E || isKeypad(Qt::Key_5)) {
        QGuiApplication::clipboard()->setText(ToQString(field.Model().VariableName()));
    } else if (key.key() == Qt::Key_N || isKeypad(Qt::Key_Comma) || isKeypad(Qt::Key_Period)) {
        InsertNoteByKey(field);
    } else {
        return false;
    }
    return true;
}

bool IsFunctionKey(const QKeyEvent& key) {
    return key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12;
}

bool IsSwallowed(const QKeyEvent& key) {
    // Esc, which means "cancel", and the function keys, which type nothing, must not switch a value, open a list or a
    // form, or start a note.
    if (IsFunctionKey(key) && !key.modifiers().testFlag(Qt::ControlModifier)) return true;
    switch (key.key()) {
        case Qt::Key_Escape:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R: return true;
        default: return key.modifiers().testFlag(Qt::AltModifier);
    }
}

}  // namespace

bool HandleFieldKey(EntryField& field, const QKeyEvent& key) {
    if (!FocusOf(field).Enter(field) || HandleWindowKey(field.Window(), key)) return false;
    if (!field.Model().IsSelectable() || IsSwallowed(key) || HandleCommandKey(field, key)) return false;
    const bool typedOn = TypesIntoField(key) && key.text() != u" ";
    return HandleActionKey(field, key.text(), typedOn ? std::optional<std::uint64_t>(key.timestamp()) : std::nullopt);
}

bool HandleActionKey(EntryField& field, const QString& typed, std::optional<std::uint64_t> typedOn) {
    const bool printable =
        std::ranges::none_of(typed, [](QChar character) { return character.category() == QChar::Other_Control; });
    const std::string text = printable && FitsWindows1252(typed) ? FromQString(typed) : std::string();
    if (!CarryOut(field.Model().KeyAction(), field, text, typedOn)) return false;
    field.ResumeEditing();
    return true;
}

bool HandleFieldClick(EntryField& field) {
    InputFocus& focus = FocusOf(field);
    const bool wasEditing = focus.Field() == &field && field.Model().IsEditing();
    // The value that is left may open or close the field that is clicked.
    if (focus.Field() != &field && !(focus.CommitAndStay() && field.Window().IsOpen())) return false;
    if (field.Model().IsSelectable() && !focus.Enter(field)) return false;

    if (!CarryOut(field.Model().ClickAction(), field)) return false;
    field.ResumeEditing();
    return wasEditing;
}

void InsertNote(EntryField& field) {
    if (!FocusOf(field).CommitAndStay()) return;
    field.Model().InsertNote();
    if (!field.Window().IsOpen()) return;
    field.Window().BringUp(0);
    field.SelectContent();
}

}  // namespace tavolin
