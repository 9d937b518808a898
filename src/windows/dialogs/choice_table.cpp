#include "windows/dialogs/choice_table.h"

#include <algorithm>
#include <optional>

#include <QCollator>

#include "core/text.h"
#include "platform/qt_text.h"

namespace tavolin {
namespace {

constexpr std::size_t kMaxColumns = 10;
constexpr char kSeparator = ';';

std::vector<std::string_view> ColumnsOf(std::string_view line) {
    std::vector<std::string_view> columns = Split(line, kSeparator);
    if (columns.back().empty()) columns.pop_back();
    if (columns.size() > kMaxColumns) columns.resize(kMaxColumns);
    return columns;
}

void SortAlphabetically(std::vector<std::string>& lines) {
    QCollator danish{QLocale(QLocale::Danish)};
    danish.setCaseSensitivity(Qt::CaseInsensitive);
    std::ranges::stable_sort(lines, danish, ToQString);
}

std::size_t CommonLength(std::string_view left, std::string_view right) {
    return std::ranges::mismatch(left, right, {}, UpperChar, UpperChar).in1 - left.begin();
}

std::string_view SkipAny(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

/// The rest of the line from where its value begins.
std::string_view FromValue(std::string_view line, int valueColumn) {
    for (int column = 1; column < valueColumn; ++column) {
        const std::size_t separator = line.find(kSeparator);
        if (separator == std::string_view::npos) return {};
        line.remove_prefix(separator + 1);
    }
    return SkipAny(line, "; ");
}

}  // namespace

ChoiceTable::ChoiceTable(std::span<const std::string> choices, Order order) : fLines(choices.begin(), choices.end()) {
    if (order == Order::Sorted) SortAlphabetically(fLines);
    for (const std::string& line : fLines) {
        const std::vector<std::string_view> columns = ColumnsOf(line);
        if (columns.size() > fNumeric.size()) fNumeric.resize(columns.size(), true);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!SkipAny(columns[i], "0123456789,.").empty()) fNumeric[i] = false;
        }
    }
}

std::string_view ChoiceTable::Cell(int row, int column) const {
    const std::vector<std::string_view> columns = ColumnsOf(Line(row));
    return column < std::ssize(columns) ? Trim(columns[column]) : std::string_view();
}

std::size_t ChoiceTable::LongestLine() const {
    std::size_t longest = 0;
    for (const std::string& line : fLines) longest = std::max(longest, line.size());
    return longest;
}

ChoiceTable::Match ChoiceTable::FindCurrent(std::string_view text, int valueColumn) const {
    text = Trim(text);
    std::optional<Match> prefix;
    for (int row = 0; row < RowCount(); ++row) {
        const std::string_view value = FromValue(Line(row), valueColumn);
        const std::size_t length = CommonLength(text, value);
        const std::string_view rest = SkipAny(value.substr(length), " ");
        if (!rest.empty() && rest.front() != kSeparator) continue;
        if (length == text.size()) return {row, std::string(text)};
        if (!prefix) prefix = Match{row, std::string(text.substr(0, length))};
    }
    return prefix.value_or(Match{});
}

int ChoiceTable::Search(std::string_view text) const {
    const auto best =
        std::ranges::max_element(fLines, {}, [&](const std::string& line) { return CommonLength(text, line); });
    return static_cast<int>(best - fLines.begin());
}

}  // namespace tavolin
