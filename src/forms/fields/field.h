#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/drawing/geometry.h"
#include "forms/fields/field_view.h"
#include "forms/fields/fragment.h"
#include "script/objects/field.h"

namespace tavolin {

class TFonts;
class TTavoForm;

enum class NoteState { None, WithLines, WithoutLines };

/// An entry field without its widget: one variable of the script, or one cell of a table that a J code has made.
///
/// A widget mirrors `Text` and `Look`. Only `Refresh` and `SetTypedText` change them, so the widget calls `Refresh`
/// after each of the operations that edit, and sets again what that reports.
class TTavoField {
public:
    TTavoField(TTavoForm& form, EField& definition);
    TTavoField(TTavoForm& form, Fragment cell);
    TTavoField(const TTavoField&) = delete;
    TTavoField& operator=(const TTavoField&) = delete;

    TTavoForm& Form() const { return fForm; }
    /// Null for a table cell.
    EField* Definition() const { return fDefinition; }
    /// Null for a field of the script.
    const Fragment* Cell() const { return fCell ? &*fCell : nullptr; }
    const std::string& VariableName() const { return fVariableName; }
    const FieldFormat& Format() const;
    /// `DisplayOnly` for a table cell. The script may change it at any time.
    SelectState State() const;

    bool IsViewOnly() const;
    /// A number is aligned right.
    bool IsNumeric() const { return Format().Kind == FieldKind::Number; }
    /// Whether the focus stops here.
    bool IsSelectable() const { return State() != SelectState::DisplayOnly; }
    bool IsChoiceList() const { return ChoiceCount() > 2; }
    bool IsToggle() const { return ChoiceCount() == 2; }
    bool IsEditable() const { return State() == SelectState::Input && ChoiceCount() < 2; }

    /// In character cells, from 1. The line is that of the laid-out form, with the rows that J codes have added.
    int Line() const { return fLine; }
    int Column() const { return fColumn; }
    int Width() const { return fWidth; }
    void SetLine(int line) { fLine = line; }
    Rect GetCellRect() const { return {fColumn, fLine, fColumn + fWidth, fLine + 1}; }
    /// Where the latest layout has put the field.
    const Rect& GetPixelRect() const { return fPixels; }
    void SetPixelRect(const Rect& pixels) { fPixels = pixels; }
    /// In pixels.
    int CellWidth() const { return fWidth > 0 ? fPixels.Width() / fWidth : 0; }

    /// Reads the value, the state and the note again. Typed text that has not been stored stays.
    FieldChange Refresh();
    const std::string& Text() const { return fText; }
    const FieldLook& Look() const { return fLook; }
    /// The font of a role, with the styles that the field adds.
    Font FontIn(const TFonts& fonts, StyleRole role) const;
    /// The present value: sign inverted and zero blanked as the format asks, but not grouped, padded or cut.
    const std::string& GetValueText();
    /// The present value as the screen shows it outside an edit.
    std::string GetDisplayText();

    /// The field has got the focus, or is about to be edited again after a commit. An editable one starts editing.
    void BeginEdit();
    bool IsEditing() const { return fEditing; }
    /// The user has changed the text. Ignored unless the field is editing.
    void SetTypedText(std::string text);
    /// Stores the typed text, if there is any, and stops editing. After a refusal, which the script has explained,
    /// it goes on editing that text and gives false. A commit from within the field's own commit does nothing.
    bool Commit();
    /// The focus has gone elsewhere, after a `Commit`.
    void LoseFocus() { fFocused = false; }

    /// Has the script check and store a text, marks the document changed and updates all its forms.
    bool StoreText(std::string_view text);
    /// Stores what the user has typed, with a number read as the program writes numbers.
    bool StoreTyped(std::string_view text);
    void Toggle();
    /// For the left mouse button, and for a key that neither navigates nor is a command.
    FieldAction ClickAction() const;
    FieldAction KeyAction() const;

    /// The name that the note is filed under, which "X" and "EG.X" share.
    std::string_view NoteKey() const;
    NoteState GetNoteState() const;
    /// Shows the note server's dialog and follows what was done in it, unless the field takes no notes.
    void InsertNote();
    /// The number that is printed beside the field; 0 for none.
    int NoteNumber() const { return fNoteNumber; }
    void SetNoteNumber(int number) { fNoteNumber = number; }

private:
    /// 0 unless the field takes input.
    std::size_t ChoiceCount() const;
    bool UpdateText();
    bool IsPresentValue(std::string_view text);
    bool CheckInput(std::string_view input);
    void StopEditing();
    bool OpensNote() const;
    std::string ShownText();
    StyleRole ScreenRole() const;
    FieldLook PresentLook() const;

    TTavoForm& fForm;
    EField* fDefinition = nullptr;
    std::optional<Fragment> fCell;
    std::string fVariableName;
    int fLine = 0;
    int fColumn = 0;
    int fWidth = 0;
    Rect fPixels;
    int fNoteNumber = 0;

    std::string fValueText;
    std::string fText;
    FieldLook fLook;
    bool fFocused = false;
    bool fEditing = false;
    /// `fText` is the user's own.
    bool fTyped = false;
    bool fCommitting = false;
};

}  // namespace tavolin
