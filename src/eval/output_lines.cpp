#include "eval/output_lines.h"

#include <algorithm>
#include <utility>

#include "core/text.h"

namespace tavolin {
namespace {

/// The part of the line width that is kept free for a note number.
constexpr int kNumberMargin = 4;

bool IsLineBreak(char character) {
    return character == '\r' || character == '\n';
}

/// The position of the blank or line break that ends the line at `start`; the text's size for the last line.
std::size_t FindLineEnd(std::string_view text, std::size_t start, int usableWidth) {
    // A run of line breaks ends a line once. The rest of the run takes up room in the next line.
    std::size_t at = start;
    if (start > 0 && IsLineBreak(text[start - 1])) {
        while (at < text.size() && IsLineBreak(text[at])) ++at;
    }
    for (std::size_t breakPoint = start; at < text.size(); ++at) {
        if (IsLineBreak(text[at])) break;
        if (text[at] != ' ' && !IsControl(text[at])) continue;
        if (std::cmp_greater(at - start, usableWidth)) return breakPoint > start ? breakPoint : at;
        breakPoint = at;
    }
    return at;
}

}  // namespace

void AddWrappedLines(int lineWidth, std::string_view text, TParserStrList& lines, AddMode mode) {
    const bool continues = mode == AddMode::Append && lines.size() == 1;
    const std::string joined = (continues ? lines.front().Text : std::string()).append(text);
    for (std::size_t start = 0; start <= joined.size();) {
        const std::size_t end = FindLineEnd(joined, start, lineWidth - kNumberMargin);
        OutputLine& line = continues && start == 0 ? lines.front() : lines.emplace_back();
        line.Text = WithoutControls(std::string_view(joined).substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace tavolin
