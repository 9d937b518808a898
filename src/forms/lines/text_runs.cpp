#include "forms/lines/text_runs.h"

#include <algorithm>

namespace tavolin {
namespace {

void Apply(const TFormatPos& change, TextRun& style) {
    switch (change.Style) {
        case TextStyle::Bold: style.RunFont.Bold = change.On; break;
        case TextStyle::Italic: style.RunFont.Italic = change.On; break;
        case TextStyle::Underline: style.RunFont.Underline = change.On; break;
        case TextStyle::DoubleUnderline: style.DoubleUnderline = change.On; break;
    }
}

}  // namespace

std::vector<TextRun> TextRuns(std::string_view text, std::span<const TFormatPos> changes, const Font& font) {
    std::vector<TextRun> runs;
    TextRun style{.RunFont = font};
    std::size_t start = 0;
    const auto endRunAt = [&](std::size_t end) {
        if (end > start) runs.emplace_back(style).Text = text.substr(start, end - start);
        start = end;
    };
    for (const TFormatPos& change : changes) {
        endRunAt(std::min(change.Position, text.size()));
        Apply(change, style);
    }
    endRunAt(text.size());
    return runs;
}

}  // namespace tavolin
