#include "platform/settings_lines.h"

#include <algorithm>

namespace tavolin {
namespace {

constexpr std::string_view kSpaces = " \t\v\f";
/// The only spaces that Qt's reader passes over before a line.
constexpr std::string_view kLeadingSpaces = " \t";
/// Windows editors write it before the first line of a text in UTF-8. Qt's reader passes over it there, and only there.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class LineKind { Blank, Heading, Value, NoValue, RunsOn, ValueAsHeading };

struct Line {
    LineKind Kind;
    /// A line without a value that holds a "[" or "]" before any comment, also one that runs on, was meant for a
    /// heading.
    bool MeantAsHeading;
};

/// What Qt's reader makes of a line of the file, without the spaces before it. It would run an open quote, or a "\" at
/// the end, on into the lines after it, and it skips a line without "=" outside quotes. A ";" outside quotes begins a
/// comment. The program writes neither: it escapes quotes, backslashes and line breaks in its values. Qt names a value
/// by what comes before its first "=", so one at the start names none. It takes a line that begins with "[" for a
/// heading, named up to its "]"; the program escapes "=" in names, so a line whose "=" comes before that is a value
/// taken for a heading, which takes the values after it into a section of its own.
Line KindOf(std::string_view line) {
    if (line.empty() || line.front() == ';') return {LineKind::Blank, false};
    bool quoted = false;
    bool hasEquals = false;
    bool hasValue = false;
    bool hasBracket = false;
    bool named = false;
    bool valueInName = false;
    for (std::size_t i = 0; i < line.size() && (quoted || line[i] != ';'); ++i) {
        if (line[i] == '\\') {
            if (++i == line.size()) return {LineKind::RunsOn, hasBracket && !hasValue};
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == '=' && !quoted && !hasEquals) {
            hasEquals = true;
            hasValue = i > 0;
            valueInName = !named;
        } else if (line[i] == '[' || line[i] == ']') {
            hasBracket = true;
            named = named || line[i] == ']';
        }
    }
    const bool meantAsHeading = hasBracket && !hasValue;
    if (quoted) return {LineKind::RunsOn, meantAsHeading};
    if (line.front() == '[') return {valueInName ? LineKind::ValueAsHeading : LineKind::Heading, meantAsHeading};
    return {hasValue ? LineKind::Value : LineKind::NoValue, meantAsHeading};
}

}  // namespace

CheckedSettingsText WithoutUnreadableLines(std::string_view bytes) {
    CheckedSettingsText checked;
    if (bytes.starts_with(kByteOrderMark)) {
        checked.Readable.append(kByteOrderMark);
        bytes.remove_prefix(kByteOrderMark.size());
    }
    bool headingLost = false;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        const std::size_t next = bytes.substr(end).starts_with("\r\n") ? end + 2 : std::min(end + 1, bytes.size());
        std::string_view text = bytes.substr(0, end);
        text.remove_prefix(std::min(text.find_first_not_of(kLeadingSpaces), text.size()));
        // Qt takes a heading after another space for a line of the section before it.
        const bool headingToQt = text.starts_with('[');
        text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
        const Line line = KindOf(text);
        const bool unreadable = line.Kind == LineKind::RunsOn || line.Kind == LineKind::NoValue ||
                                line.Kind == LineKind::ValueAsHeading ||
                                (line.Kind == LineKind::Heading && !headingToQt);
        if (text.starts_with('[') || line.MeantAsHeading) headingLost = unreadable;
        if (unreadable || (headingLost && line.Kind == LineKind::Value)) {
            checked.SetAside.emplace_back(text.substr(0, text.find_last_not_of(kSpaces) + 1));
        } else {
            checked.Readable.append(bytes.substr(0, next));
        }
        bytes.remove_prefix(next);
    }
    return checked;
}

}  // namespace tavolin
