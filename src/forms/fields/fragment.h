#pragma once

#include <string>
#include <string_view>

#include "notes/column_info.h"
#include "script/objects/field_format.h"

namespace tavolin {

enum class Rule { None, Single, Double };

/// A cell of a table that a J code has made. It is shown and printed as a field without a variable.
struct Fragment {
    /// Takes the style markers out of the text, and narrows a rule to its characters.
    Fragment(std::string_view text, const TColumnRecord& column);

    std::string Text;
    /// In character cells; the column counts from 1.
    int Column;
    int Width;
    /// A cell that is aligned right counts as a number.
    FieldFormat Format;
    /// Drawn instead of the text.
    Rule DrawnAs = Rule::None;
    Rule Underline = Rule::None;
    /// In character cells.
    int UnderlineLength;
};

}  // namespace tavolin
