#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QWidget;

namespace tavolin {

class TFonts;

struct ChoiceQuestion {
    std::string Caption;
    /// Each has columns with ";" between them.
    std::span<const std::string> Choices;
    /// Otherwise the user may also type a text of their own.
    bool LimitToList = true;
    /// The column that is the value, from 1.
    int ValueColumn = 1;
    /// What the field shows now; its choice is preselected.
    std::string Current;
    /// The text of the key that opened the list, which goes into the search field.
    std::string Typed;
    /// Stores what was typed in the search field. False when it was refused, which keeps the list open.
    std::function<bool(std::string_view)> TakeTyped;
};

struct ChoiceAnswer {
    std::string Text;
    /// It is what the user typed in the search field, not a line of the list.
    bool Typed = false;
};

/// Lets the user pick the value of a field. Gives the text to store: the value column of the chosen line, or what
/// was typed, which `TakeTyped` has then taken already when given. Nothing when cancelled. Keys typed on while the list
/// opens go to its search field.
std::optional<ChoiceAnswer> AskChoice(QWidget* parent, const ChoiceQuestion& question, const TFonts& screenFonts);

}  // namespace tavolin
