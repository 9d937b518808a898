#include "office/word/text/tabbed_line.h"

#include <algorithm>
#include <utility>

#include "core/text.h"
#include "eval/expression/tokens.h"
#include "notes/column_info.h"

namespace tavolin {

namespace {

/// Replaces a range of the line's plain text, which lies after all ranges still to be replaced.
void Replace(StyledLine& line, std::size_t begin, std::size_t end, std::string_view with) {
    std::size_t start = 0;
    for (StyledText& part : line) {
        const std::size_t stop = start + part.Text.size();
        if (begin < stop && end > start) {
            const std::size_t from = std::max(begin, start);
            part.Text.replace(from - start, std::min(end, stop) - from, std::exchange(with, {}));
        }
        start = stop;
    }
}

/// The length of the amount that the text starts with; 0 when its first word is something else.
std::size_t NumberLength(std::string_view text) {
    const std::string_view word = text.substr(0, text.find(' '));
    const bool isNumber = IsNumberStart(word) && word.find_first_not_of("0123456789.,%", 1) == std::string_view::npos;
    return isNumber ? word.size() : 0;
}

}  // namespace

bool HasColumns(const OutputLine& line) {
    return line.ColumnInfo && !line.ColumnInfo->Columns().empty();
}

TabbedLine TabsFromColumns(const OutputLine& line, TabScale scale) {
    std::vector<TabStop> stops;
    for (const TColumnRecord& column : line.ColumnInfo->Columns())
        stops.push_back(scale.StopAt(column.RightAligned ? column.End + 1 : column.Start, column.RightAligned));

    // A tab never stops where it stands, so one to the very edge would push each cell into the next column.
    std::string text = line.Text;
    if (const std::size_t tab = text.find('\t'); tab != std::string::npos && stops.front().Position <= 0) {
        text.erase(tab, 1);
        stops.erase(stops.begin());
    }
    return {DecodeLine(text), std::move(stops)};
}

TabbedLine TabsFromSpaces(const OutputLine& line, TabScale scale) {
    TabbedLine tabbed{.Text = DecodeLine(line.Text)};
    const std::string plain = PlainText(tabbed.Text);
    for (std::size_t last = plain.rfind(' '); last != std::string::npos;) {
        const std::size_t previous = plain.find_last_not_of(' ', last);
        const std::size_t begin = previous == std::string::npos ? 0 : previous + 1;
        const std::size_t end = last + 1;
        if (end == plain.size()) {
            Replace(tabbed.Text, begin, end, "");
        } else if (begin == 0 || end - begin > 1) {
            const std::size_t digits = NumberLength(std::string_view(plain).substr(end));
            tabbed.Stops.insert(tabbed.Stops.begin(), scale.StopAt(static_cast<int>(end + digits), digits > 0));
            Replace(tabbed.Text, begin, end, "\t");
        }
        last = begin == 0 ? std::string::npos : plain.rfind(' ', previous);
    }
    return tabbed;
}

}  // namespace tavolin
