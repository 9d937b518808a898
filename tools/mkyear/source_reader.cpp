#include "mkyear/source_reader.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/encoding.h"
#include "core/symbol_code.h"
#include "core/text.h"
#include "mkyear/compile_year.h"
#include "mkyear/name_table.h"

namespace tavolin::mkyear {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsNameStart(char character) {
    return IsLetter(character) || character == '_';
}

bool IsWordCharacter(char character) {
    return IsNameStart(character) || IsDigit(character) || character == '.';
}

bool IsNumeralCharacter(char character) {
    return IsDigit(character) || character == '+' || character == '-' || character == '.';
}

std::size_t CountLeading(std::string_view text, bool (*belongs)(char)) {
    return static_cast<std::size_t>(std::ranges::find_if_not(text, belongs) - text.begin());
}

template <typename Integer>
bool ParseWhole(std::string_view digits, Integer& value, int base) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return error == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

std::size_t NameLength(std::string_view text) {
    return !text.empty() && IsNameStart(text.front()) ? CountLeading(text, IsWordCharacter) : 0;
}

std::string ToWindows1252(const YearSource& source) {
    std::string_view utf8 = source.Text;
    if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
    std::string text = FromUtf8(utf8);

    const std::string restored = ToUtf8(text);
    if (restored != utf8) {
        const auto line = 1 + std::count(utf8.begin(), std::ranges::mismatch(utf8, restored).in1, '\n');
        throw YearSourceError(
            fmt::format("{}:{}: a character is not UTF-8, or has no place in Windows-1252", source.FileName, line));
    }
    return text;
}

SourceReader::SourceReader(const YearSource& source, NameTable& names)
    : fFileName(source.FileName), fText(ToWindows1252(source)), fNames(names) {
    std::erase(fText, '\r');
}

void SourceReader::Fail(std::string_view message) const {
    const auto line = 1 + std::ranges::count(std::string_view(fText).substr(0, fPosition), '\n');
    throw YearSourceError(fmt::format("{}:{}: {}", fFileName, line, ToUtf8(message)));
}

void SourceReader::FailExpected(std::string_view what) {
    const std::string_view found = Ahead().substr(0, std::max<std::size_t>(WordLength(), 1));
    if (found.empty()) Fail(fmt::format("expected {} at the end of the line", what));
    Fail(fmt::format("expected {}, found '{}'", what, found));
}

/// The rest of the line from its next word on, without a comment that starts there.
std::string_view SourceReader::Ahead() {
    const std::size_t lineEnd = std::min(fText.find('\n', fPosition), fText.size());
    fPosition = std::min(fText.find_first_not_of(" \t", fPosition), lineEnd);
    if (fText[fPosition] == '#') fPosition = lineEnd;
    return std::string_view(fText).substr(fPosition, lineEnd - fPosition);
}

std::string_view SourceReader::Take(std::size_t count) {
    const std::string_view taken = std::string_view(fText).substr(fPosition, count);
    fPosition += taken.size();
    return taken;
}

std::size_t SourceReader::WordLength() {
    return CountLeading(Ahead(), IsWordCharacter);
}

bool SourceReader::Sees(char mark) {
    return Ahead().starts_with(mark);
}

bool SourceReader::Sees(std::string_view keyword) {
    return Ahead().starts_with(keyword) && WordLength() == keyword.size();
}

bool SourceReader::SeesName() {
    return NameLength(Ahead()) > 0;
}

bool SourceReader::SeesNumeral() {
    return CountLeading(Ahead(), IsNumeralCharacter) > 0;
}

bool SourceReader::AtStatementEnd() {
    return Ahead().empty() || Sees(';') || Sees('}');
}

bool SourceReader::Accept(char mark) {
    return Sees(mark) && !Take(1).empty();
}

bool SourceReader::Accept(std::string_view keyword) {
    return Sees(keyword) && !Take(keyword.size()).empty();
}

std::optional<char> SourceReader::AcceptOneOf(std::span<const Keyword> keywords) {
    for (const Keyword& keyword : keywords) {
        if (Accept(keyword.Word)) return keyword.Letter;
    }
    return std::nullopt;
}

void SourceReader::Expect(char mark) {
    if (!Accept(mark)) FailExpected(fmt::format("'{}'", mark));
}

void SourceReader::ExpectStatementEnd() {
    if (!AtStatementEnd()) FailExpected("the end of the statement");
}

std::string_view SourceReader::ReadWord() {
    if (!SeesName()) FailExpected("a name");
    return Take(WordLength());
}

char SourceReader::ReadHexByte() {
    const std::string_view digits = Ahead().substr(0, 2);
    unsigned char value = 0;
    if (digits.size() != 2 || !ParseWhole(digits, value, 16)) FailExpected("two hexadecimal digits");
    Take(digits.size());
    return static_cast<char>(value);
}

Number SourceReader::ReadNumber(std::size_t max) {
    const std::string_view ahead = Ahead();
    const std::string_view digits = ahead.substr(0, CountLeading(ahead, IsDigit));
    std::size_t value = 0;
    if (!ParseWhole(digits, value, 10) || value > max) FailExpected(fmt::format("a number from 0 to {}", max));
    Take(digits.size());
    return {value};
}

std::string_view SourceReader::ReadNumeral() {
    if (!SeesNumeral()) FailExpected("a number");
    return Take(CountLeading(Ahead(), IsNumeralCharacter));
}

std::string_view SourceReader::ReadDecimal() {
    const std::string_view numeral = ReadNumeral();
    if (numeral.find_first_of("+-", 1) != std::string_view::npos || std::ranges::count(numeral, '.') > 1 ||
        std::ranges::none_of(numeral, IsDigit))
        Fail(fmt::format("'{}' is not a number", numeral));
    return numeral;
}

std::string SourceReader::ReadString() {
    if (Accept('|')) return std::string(Take(fText.find('\n', fPosition) - fPosition));
    if (!Accept('"')) FailExpected("a text");
    std::string text;
    while (fText[fPosition] != '"') {
        if (fPosition == fText.size() || fText[fPosition] == '\n') Fail("a text lacks its closing quote");
        const char character = fText[fPosition++];
        text += character == '\\' ? ReadEscape() : character;
    }
    ++fPosition;
    return text;
}

char SourceReader::ReadEscape() {
    const char letter = fText[fPosition];
    if (letter != '"' && letter != '\\' && letter != 'x') Fail(R"(a backslash must start \", \\ or \x)");
    ++fPosition;
    return letter == 'x' ? ReadHexByte() : letter;
}

Text SourceReader::ReadText(std::size_t maxLength, Token kind) {
    return Checked(Text(kind, ReadString()), maxLength);
}

std::string_view SourceReader::ReadRest() {
    bool quoted = false;
    std::size_t length = 0;
    for (const char character : Ahead()) {
        if (!quoted && (character == ';' || character == '}' || character == '#')) break;
        quoted = quoted != (character == '"');
        ++length;
    }
    if (quoted) Fail("a text lacks its closing quote");
    return TrimRight(Take(length));
}

void SourceReader::ReadEntries(char open, char close, const std::function<void()>& readEntry) {
    Expect(open);
    const std::size_t start = fPosition;
    while (NextStatement()) {
        if (Accept(close)) return;
        if (!Accept(',')) readEntry();
    }
    fPosition = start;
    Fail(fmt::format("'{}' is never closed", open));
}

bool SourceReader::NextStatement() {
    while (Ahead().empty() || Sees(';')) {
        if (Take(1).empty()) return false;
    }
    return true;
}

Code SourceReader::CodeOf(std::string_view name) {
    if (Escaped(name).size() > NameTable::kMaxName) Fail(fmt::format("the name '{}' is too long", name));
    const Code code{SymbolCode(name)};
    const std::string& owner = fNames.Add(code, name);
    if (!EqualsIgnoreCase(owner, name)) Fail(fmt::format("'{}' has the same symbol code as '{}'", name, owner));
    return code;
}

Text SourceReader::Checked(Text text, std::size_t maxLength) const {
    if (text.Length() > maxLength)
        Fail(fmt::format("the text has {} characters, and there is room for {}", text.Length(), maxLength));
    return text;
}

}  // namespace tavolin::mkyear
