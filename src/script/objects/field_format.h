#pragma once

#include <string>
#include <string_view>

namespace tavolin {

enum class FieldKind {
    Unknown,
    Number,
    Text,
    Date,
    /// Set by the format character 'Y'; the engine treats it as a text.
    Other,
};

enum class FieldNoteMode {
    NoNotes,
    NotesAllowed,
    /// The field opens the note dialog instead of taking input.
    NoteField,
};

/// How a field shows and takes its value.
struct FieldFormat {
    /// Never `Unknown` once the field is built.
    FieldKind Kind = FieldKind::Unknown;
    int Decimals = 0;
    /// A number is shown with the opposite sign.
    bool Negate = false;
    bool BlankZero = false;
    /// The field of the choice list's texts, 1 to 4, that is the value.
    int ListColumn = 1;
    FieldNoteMode NoteMode = FieldNoteMode::NotesAllowed;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    /// Takes in one of the script's format characters; false when `character` is none.
    bool Apply(char character);
    /// What a field of this format shows for the value `text`.
    std::string DisplayText(std::string_view text) const;
};

}  // namespace tavolin
