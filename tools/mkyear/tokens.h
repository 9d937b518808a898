#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/symbol_code.h"

namespace tavolin::mkyear {

/// Written down apart from the engine's, so that the writer checks the reader.
enum class Token : unsigned char {
    Header = 0xE0,
    Section = 0xE2,
    SectionEnd = 0xE3,
    Assignment = 0xE4,
    Definition = 0xE5,
    Object = 0xE6,
    End = 0xE7,
    Reference = 0xE8,
    ReferenceEnd = 0xE9,
    List = 0xEA,
    ListEnd = 0xEB,
    Option = 0xEC,
    OptionEnd = 0xED,
    Statement = 0xEE,
    StatementEnd = 0xEF,
    FormulaText = 0xF0,
    NumericText = 0xF1,
    QuotedText = 0xF2,
    PlainText = 0xF3,
    Code = 0xF4,
    TextEnd = 0xF5,
    Number = 0xFA,
    Byte = 0xFB,
};

/// The characters that tell objects, their sections and references to them apart.
enum class Kind : char {
    InitProcedure = '0',
    ExitProcedure = '1',
    Procedure = '2',
    TextList = '3',
    MenuList = '4',
    NameList = '5',
    MenuItem = '6',
    Menu = '7',
    Button = '8',
    Box = '9',
    Field = 'A',
    Form = 'B',
};

enum class Option : char {
    Event = 'C',
    Select = 'D',
    Caption = 'E',
    Color = 'F',
    Frame = 'G',
    Format = 'H',
    Legal = 'J',
    Choices = 'K',
    Hotkey = 'L',
    Margin = 'M',
};

/// The letters of the lists that hold no objects; the others are named by their objects' kind.
constexpr char kLineList = 'N';
constexpr char kCommandList = 'O';

constexpr std::size_t kMaxNumber = 0xFFFF;

struct Code {
    Symbol Value;
};

struct Number {
    std::size_t Value;
};

struct Byte {
    char Value;
};

/// A text token with its characters in their stored form.
class Text {
public:
    explicit Text(Token kind, std::string_view characters = {});

    void Append(std::string_view characters);
    void Append(Code code);

    Token Type() const { return fType; }
    const std::string& Stored() const { return fStored; }
    /// The length once the reader has expanded escapes and runs.
    std::size_t Length() const { return fLength; }

private:
    Token fType;
    std::string fStored;
    std::size_t fLength = 0;
};

/// A stretch of compiled script.
class Tokens {
public:
    Tokens& operator<<(char letter);
    Tokens& operator<<(Token token) { return *this << static_cast<char>(token); }
    Tokens& operator<<(Kind kind) { return *this << static_cast<char>(kind); }
    /// Opens the option: its token and its letter.
    Tokens& operator<<(Option option) { return *this << Token::Option << static_cast<char>(option); }
    Tokens& operator<<(Code code);
    Tokens& operator<<(Number number);
    Tokens& operator<<(Byte byte) { return *this << Token::Byte << byte.Value; }
    Tokens& operator<<(const Text& text);
    Tokens& operator<<(const Tokens& tokens);

    const std::string& Bytes() const { return fBytes; }

private:
    std::string fBytes;
};

/// The entries of a list or a section, which is written with their count in front.
class Entries {
public:
    /// Counts one more entry and returns where to write it.
    Tokens& Add();
    /// Where to write something that stands between the entries.
    Tokens& Uncounted() { return fTokens; }

    std::size_t Count() const { return fCount; }
    Tokens AsList(char letter) const;
    Tokens AsList(Kind kind) const { return AsList(static_cast<char>(kind)); }
    Tokens AsSection(char kind) const;

private:
    Tokens Enclosed(Token open, char letter, Token close) const;

    Tokens fTokens;
    std::size_t fCount = 0;
};

Tokens Reference(Kind kind, Code code);

/// The text with every character that has a mnemonic written as "#" and that mnemonic.
std::string Escaped(std::string_view text);

}  // namespace tavolin::mkyear
