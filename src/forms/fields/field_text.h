#pragma once

#include <string>
#include <string_view>

namespace tavolin {

struct FieldFormat;

// The texts of a field, made from its value text. `negSign` is that of the font set.

/// Whether a negated field shows the value text with the variable's sign turned; a zero has none to turn.
bool ShowsTurnedSign(std::string_view value, const FieldFormat& format);

/// The text that the user edits: the variable's own sign, and no grouping or padding.
std::string FormatEditing(std::string_view value, const FieldFormat& format, bool negSign);

struct DisplayOptions {
    int Width = 0;
    bool NegSign = true;
    /// ".." follows, to tell that a list opens.
    bool ChoiceMark = false;
    /// The cells that a printed note number takes of the width.
    int Reserved = 0;
};

/// The text that is shown or printed: a number grouped and aligned right, a long text cut with "..".
std::string FormatDisplay(std::string_view value, const FieldFormat& format, const DisplayOptions& options);

/// A typed text as the script gets it: trimmed, and with a minus sign for the parentheses around a number.
std::string NormalizeInput(std::string_view text, const FieldFormat& format);

/// A pasted text of several lines gets blanks for its control characters.
std::string JoinPastedLines(std::string text);

/// How much of a field's text is selected with the focus: all but the full stops at its end.
std::size_t ContentLength(std::string_view text);

}  // namespace tavolin
