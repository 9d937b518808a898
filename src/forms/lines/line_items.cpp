#include "forms/lines/line_items.h"

#include <algorithm>

namespace tavolin {
namespace {

enum class Run { Text, Rule, DoubleRule, Filler, Gap };

/// A character is part of a run when a neighbour is the same; the start of the line counts as a blank.
Run RunAt(std::string_view text, std::size_t index) {
    const char character = text[index];
    const char before = index > 0 ? text[index - 1] : ' ';
    if (character != before && !text.substr(index + 1).starts_with(character)) return Run::Text;
    switch (character) {
        case '-': return Run::Rule;
        case '=': return Run::DoubleRule;
        case '.': return Run::Filler;
        case ' ': return Run::Gap;
        default: return Run::Text;
    }
}

bool EndsBefore(const ScannedLine& line, std::size_t index) {
    if (index == line.Text.size() || std::ranges::binary_search(line.Breaks, index)) return true;
    const Run before = RunAt(line.Text, index - 1);
    const Run here = RunAt(line.Text, index);
    return here != before && (before != Run::Text || here != Run::Filler);
}

/// The styles that are on at `first`, and the changes up to `end`, counted from `first`.
std::vector<TFormatPos> StyleChanges(const ScannedLine& line, std::size_t first, std::size_t end) {
    std::vector<TFormatPos> changes;
    for (const TextStyle style :
         {TextStyle::Bold, TextStyle::Italic, TextStyle::Underline, TextStyle::DoubleUnderline}) {
        bool on = false;
        for (const TFormatPos& change : line.Styles) {
            if (change.Style == style && change.Position <= first) on = change.On;
        }
        if (on) changes.push_back({0, style, true});
    }
    for (const TFormatPos& change : line.Styles) {
        if (change.Position > first && change.Position < end) {
            changes.push_back({change.Position - first, change.Style, change.On});
        }
    }
    return changes;
}

void SetColumns(TLineText& item, const ScannedLine& line, int length, int end, int columnCount) {
    const int last = std::min(end, columnCount) - 1;
    const int start = line.Place ? line.Place->Start : last - length + 1;
    item.StartColumn = std::clamp(start, 0, columnCount - 1);
    item.EndColumn =
        std::clamp(line.Place ? item.StartColumn + line.Place->Width : last, item.StartColumn, columnCount - 1);
}

TLineText MakeItem(const ScannedLine& line, std::size_t first, std::size_t end, Run closing, int columnCount) {
    TLineText item;
    // A rule too takes the role that stands where it ends: its font gives the row its height and the pen its width.
    item.Role = line.Role;
    for (const RoleChange& change : line.Roles) {
        if (change.Position < end) item.Role = change.Role;
    }
    SetColumns(item, line, static_cast<int>(end - first), static_cast<int>(end), columnCount);
    if (closing == Run::Rule || closing == Run::DoubleRule) {
        item.DrawnAs = closing == Run::Rule ? Rule::Single : Rule::Double;
        return item;
    }
    item.Text = line.Text.substr(first, end - first);
    item.Changes = StyleChanges(line, first, end);
    item.Filler = closing == Run::Filler;
    item.Centre = line.Centre && !item.Filler;
    return item;
}

}  // namespace

std::vector<TLineText> SplitIntoItems(const ScannedLine& line, int columnCount) {
    // An empty line is as high as the font of its role.
    if (line.Text.empty()) return {MakeItem(line, 0, 0, Run::Text, columnCount)};
    std::vector<TLineText> items;
    std::size_t first = 0;
    for (std::size_t end = 1; end <= line.Text.size(); ++end) {
        if (!EndsBefore(line, end)) continue;
        if (const Run closing = RunAt(line.Text, end - 1); closing != Run::Gap) {
            items.push_back(MakeItem(line, first, end, closing, columnCount));
        }
        first = end;
    }
    return items;
}

std::vector<TLineText> CellItems(const ScannedLine& line, int columnCount, bool wrap) {
    std::vector<TLineText> items = SplitIntoItems(line, columnCount);
    // The pieces would all be drawn at the cell's place, one over the other.
    if (items.size() > 1) {
        items = {MakeItem(line, line.Text.find_first_not_of(' '), line.Text.find_last_not_of(' ') + 1, Run::Text,
                          columnCount)};
    }
    for (TLineText& item : items) item.Wrap = wrap;
    return items;
}

}  // namespace tavolin
