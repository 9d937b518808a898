#include "mkyear/tokens.h"

#include <algorithm>

#include "core/mnemonics.h"
#include "core/text.h"

namespace tavolin::mkyear {
namespace {

constexpr char kEscapeMark = '#';
constexpr char kRunMark = '`';
constexpr std::size_t kRunBias = 32;
constexpr std::size_t kShortestRun = 4;
constexpr std::size_t kLongestRun = 0x7E - kRunBias;

/// Control characters, the run mark and characters that share their mnemonic survive only inside a run.
bool NeedsRun(char character) {
    return IsControl(character) || character == kRunMark ||
           (!CharMnemonic(character).empty() && !HasOwnMnemonic(character));
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const std::string_view mnemonic = CharMnemonic(character);
        escaped += mnemonic.empty() ? character : kEscapeMark;
        escaped += mnemonic;
    }
    return escaped;
}

Text::Text(Token kind, std::string_view characters) : fType(kind) {
    Append(characters);
}

void Text::Append(std::string_view characters) {
    fLength += characters.size();
    while (!characters.empty()) {
        const char first = characters.front();
        const std::size_t run = std::min({characters.find_first_not_of(first), characters.size(), kLongestRun});
        const std::string escaped = Escaped(characters.substr(0, 1));
        if (NeedsRun(first) || (run >= kShortestRun && escaped.size() == 1)) {
            fStored += {kRunMark, static_cast<char>(run + kRunBias), first};
            characters.remove_prefix(run);
        } else {
            fStored += escaped;
            characters.remove_prefix(1);
        }
    }
}

void Text::Append(Code code) {
    fStored += SymbolBytes(code.Value);
    fLength += sizeof code.Value;
}

Tokens& Tokens::operator<<(char letter) {
    fBytes += letter;
    return *this;
}

Tokens& Tokens::operator<<(Code code) {
    *this << Token::Code;
    fBytes += SymbolBytes(code.Value);
    return *this;
}

Tokens& Tokens::operator<<(Number number) {
    *this << Token::Number;
    for (const int shift : {12, 8, 4, 0}) *this << static_cast<char>('A' + ((number.Value >> shift) & 0xF));
    return *this;
}

Tokens& Tokens::operator<<(const Text& text) {
    *this << text.Type();
    fBytes += text.Stored();
    return *this << Token::TextEnd;
}

Tokens& Tokens::operator<<(const Tokens& tokens) {
    fBytes += tokens.fBytes;
    return *this;
}

Tokens& Entries::Add() {
    ++fCount;
    return fTokens;
}

Tokens Entries::AsList(char letter) const {
    return Enclosed(Token::List, letter, Token::ListEnd);
}

Tokens Entries::AsSection(char kind) const {
    return Enclosed(Token::Section, kind, Token::SectionEnd);
}

Tokens Entries::Enclosed(Token open, char letter, Token close) const {
    // A count only reserves room, so one that does not fit can be capped.
    return Tokens() << open << letter << Number{std::min(fCount, kMaxNumber)} << fTokens << close;
}

Tokens Reference(Kind kind, Code code) {
    return Tokens() << Token::Reference << kind << code << Token::ReferenceEnd;
}

}  // namespace tavolin::mkyear
