#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/error.h"
#include "core/symbol_code.h"
#include "script/reader/token.h"

namespace tavolin {

class EReadFile;

/// The longest formula or variable value that a script may hold.
inline constexpr std::size_t kFormulaCapacity = 4097;
/// The longest caption, title or entry of an inline list.
inline constexpr std::size_t kCaptionCapacity = 80;
/// The longest value of a case.
inline constexpr std::size_t kCaseCapacity = 180;

/// A token with the text or the four code bytes that it introduces; `Text` is empty for other tokens.
struct TextOrIdent {
    Token Kind = 0;
    std::string Text;
};

/// Reads the tokens of a compiled script. Whatever does not fit, the end of the data included,
/// throws a fatal `ETavoExcpt` that gives the position.
class EScript {
public:
    explicit EScript(EReadFile& file) : fFile(file) {}

    std::int64_t Tell() const;
    void Seek(std::int64_t position);

    /// The next byte that is not a control byte.
    Token NextSymbol();
    void Expect(Token expected);

    /// The code after a `token::kIdent` that has been read.
    Symbol GetIdent();
    /// A `token::kIdent` and its code.
    Symbol ReadIdent();
    /// The rest of a reference to an object of the given kind, after its `token::kReference`.
    Symbol ReadReference(Token kind);
    /// The text after a text token that has been read. Symbol codes inside it stay as their four bytes.
    std::string GetStr(std::size_t capacity);
    /// The text token `expected` and its text.
    std::string GetStr(Token expected, std::size_t capacity);
    TextOrIdent GetTextOrIdent(std::size_t capacity);
    /// A number from 0 to 65535; its token may have been read already.
    int GetNumber();
    /// Passes over the number of entries that a section or a list announces; the entries themselves decide.
    void SkipCount() { GetNumber(); }
    /// A raw byte; its token may have been read already.
    std::uint8_t GetByte();

    /// Format errors name the section that is being read.
    void SetSection(Token section) { fSection = section; }
    void SetNameTable(std::int64_t position) { fNameTable = position; }
    /// What the script's name table calls `code`. The reading position stays.
    std::optional<std::string> FindName(Symbol code) const;

    [[noreturn]] void FormatError(Error index, std::string_view text, std::string_view where) const;
    [[noreturn]] void ExpectedSymbolError(Token expected, std::string_view where = {}) const;
    /// Also reports a list with more items than an array takes.
    [[noreturn]] void OutOfMemoryError(std::string_view where) const;

private:
    std::uint8_t ReadByte();
    void ExpectUnlessRead(Token expected);
    std::string ErrorHeader() const;

    EReadFile& fFile;
    std::int64_t fNameTable = 0;
    Token fSymbol = 0;
    Token fSection = 0;
};

/// The line of a format error that says which token was missing.
std::string ExpectedSymbolText(Token expected);

}  // namespace tavolin
