#pragma once

#include <string>
#include <vector>

#include "core/drawing/geometry.h"
#include "core/drawing/style_role.h"
#include "forms/fields/fragment.h"

namespace tavolin {

class TTavoField;

enum class TextStyle { Bold, Italic, Underline, DoubleUnderline };

/// A style that is switched on or off before the character at `Position`.
struct TFormatPos {
    std::size_t Position = 0;
    TextStyle Style = TextStyle::Bold;
    bool On = false;

    bool operator==(const TFormatPos&) const = default;
};

/// One item of a row: a text or a rule.
struct TLineText {
    /// Empty for a rule.
    std::string Text;
    /// In the order of the text.
    std::vector<TFormatPos> Changes;
    StyleRole Role = StyleRole::DEF;
    Rule DrawnAs = Rule::None;
    /// Full stops follow the text up to the right edge.
    bool Filler = false;
    bool Wrap = false;
    bool Centre = false;
    /// From 0; both belong to the item.
    int StartColumn = 0;
    int EndColumn = 0;

    /// The fields between this item and the next, from the left.
    std::vector<TTavoField*> Fields;

    // The latest layout.
    Rect Pixels;
    /// How far a centred text stands from the left edge.
    int Indent = 0;
    int TextWidth = 0;
    float WidthPerColumn = 0;
};

/// One row of a laid-out form. A line of the script gives one row, unless it has a J code.
struct LineRow {
    /// From the left; never empty.
    std::vector<TLineText> Items;
    /// All fields of the row, from the left, also those that stand on an item.
    std::vector<TTavoField*> Fields;
    /// The line of the script's form, from 1.
    int SourceLine = 0;
    /// The rows from this one on that belong on one page.
    int KeepCount = 0;
    /// The row takes no space and is not printed.
    bool Collapsed = false;

    int Top = 0;
    int Height = 0;
};

}  // namespace tavolin
