#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavolin {

class TColumnInfo;

/// One line that an evaluation has produced.
struct OutputLine {
    std::string Text;
    /// The line's columns and its note, or null. The rows of one table share theirs.
    std::shared_ptr<TColumnInfo> ColumnInfo;
};

using TParserStrList = std::vector<OutputLine>;

enum class AddMode {
    NewLine,
    /// Continues the list's line when it has exactly one, and otherwise starts a new one.
    Append,
};

/// Adds a text as lines, broken at its line breaks and at blanks beyond four less than the line width.
/// Words are never cut, empty lines inside the text are dropped, and so are control characters.
void AddWrappedLines(int lineWidth, std::string_view text, TParserStrList& lines, AddMode mode);

}  // namespace tavolin
