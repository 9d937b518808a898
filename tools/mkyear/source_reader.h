#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "mkyear/tokens.h"

namespace tavolin {
struct YearSource;
}

namespace tavolin::mkyear {

class NameTable;

/// A keyword and the letter that stands for it in the script.
struct Keyword {
    std::string_view Word;
    char Letter;
};

/// Reads the words of one source. Sees... looks ahead, Accept reads what is there or nothing, and Read... and Expect
/// fail unless it is there. All of them skip blanks and comments, but none passes the end of a line.
class SourceReader {
public:
    SourceReader(const YearSource& source, NameTable& names);

    /// Throws YearSourceError for the current line.
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailExpected(std::string_view what);

    bool Sees(char mark);
    bool Sees(std::string_view keyword);
    bool SeesName();
    bool SeesNumeral();
    bool SeesText() { return Sees('"') || Sees('|'); }
    bool AtStatementEnd();

    bool Accept(char mark);
    bool Accept(std::string_view keyword);
    std::optional<char> AcceptOneOf(std::span<const Keyword> keywords);
    void Expect(char mark);
    void ExpectStatementEnd();

    /// Reads a name without entering it anywhere.
    std::string_view ReadWord();
    /// Reads a name and enters it in the name table.
    Code ReadName() { return CodeOf(ReadWord()); }
    Number ReadNumber(std::size_t max = kMaxNumber);
    char ReadHexByte();
    /// Digits, signs and points as they stand, such as a range.
    std::string_view ReadNumeral();
    /// A number with an optional sign and decimal point, as it stands.
    std::string_view ReadDecimal();
    std::string ReadString();
    Text ReadText(std::size_t maxLength, Token kind = Token::PlainText);
    /// The rest of the statement as it stands.
    std::string_view ReadRest();

    /// Calls readEntry until the closing mark; the entries may span lines.
    void ReadEntries(char open, char close, const std::function<void()>& readEntry);
    /// Moves to the next statement; false at the end of the source.
    bool NextStatement();

    Code CodeOf(std::string_view name);
    Text Checked(Text text, std::size_t maxLength) const;

private:
    std::string_view Ahead();
    std::string_view Take(std::size_t count);
    std::size_t WordLength();
    char ReadEscape();

    std::string fFileName;
    std::string fText;
    std::size_t fPosition = 0;
    NameTable& fNames;
};

/// The source's text as the program reads text. Throws YearSourceError for a character that has no place there.
std::string ToWindows1252(const YearSource& source);

/// The length of the name that the text starts with; 0 when it starts with none.
std::size_t NameLength(std::string_view text);

}  // namespace tavolin::mkyear
