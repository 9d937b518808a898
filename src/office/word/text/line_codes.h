#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "office/word/docx/paragraph.h"

// The evaluator's lines carry the codes of form lines, such as "[B+". A "[" that begins none of them is text.

namespace tavolin {

struct StyledText {
    std::string Text;
    Emphasis Style;
};

using StyledLine = std::vector<StyledText>;

/// Turns "[B", "[I", "[U" and "[W" into emphasis and removes the other codes. A code that switches on at the very
/// end of a piece between TABs applies to that piece, and to no other.
StyledLine DecodeLine(std::string_view line);
std::string PlainText(const StyledLine& line);

/// The line that decodes to just this text.
std::string EscapeLineCodes(std::string_view text);
/// The emphasis codes of a line, without anything else.
std::string EmphasisCodes(std::string_view line);

}  // namespace tavolin
