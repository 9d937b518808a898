#include "script/reader/script.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/files/read_file.h"
#include "core/mnemonics.h"
#include "script/reader/name_table.h"

namespace tavolin {
namespace {

constexpr std::uint8_t kFirstVisible = 0x20;
constexpr std::uint8_t kCodeMark = 0x80;
constexpr std::uint8_t kRunMark = '`';
constexpr std::uint8_t kEscapeMark = '#';
constexpr int kNumberDigits = 4;
constexpr int kNumberMask = 0xFFFF;

}  // namespace

std::string ExpectedSymbolText(Token expected) {
    return fmt::format("\nSymbolet <0x{:X}> var forventet", expected);
}

std::int64_t EScript::Tell() const {
    return fFile.Tell();
}

void EScript::Seek(std::int64_t position) {
    fFile.Seek(position);
}

inline std::uint8_t EScript::ReadByte() {
    const std::uint8_t byte = fFile.ReadByte();
    if (byte == 0 && fFile.PastEnd()) FormatError(Error::UnexpectedSymbol, "Scriptfilen slutter for tidligt", {});
    return byte;
}

Token EScript::NextSymbol() {
    Token symbol = ReadByte();
    while (symbol < kFirstVisible) symbol = ReadByte();
    return fSymbol = symbol;
}

void EScript::Expect(Token expected) {
    if (NextSymbol() != expected) ExpectedSymbolError(expected);
}

void EScript::ExpectUnlessRead(Token expected) {
    if (fSymbol != expected) Expect(expected);
}

Symbol EScript::GetIdent() {
    std::array<char, sizeof(Symbol)> bytes{};
    for (char& byte : bytes) byte = static_cast<char>(ReadByte());
    const Symbol code = ReadSymbol(bytes.data());
    if ((code & kCodeMark) == 0) FormatError(Error::IllegalIdent, {}, "EScript::GetIdent");
    fSymbol = token::kTextEnd;
    return code;
}

Symbol EScript::ReadIdent() {
    Expect(token::kIdent);
    return GetIdent();
}

Symbol EScript::ReadReference(Token kind) {
    Expect(kind);
    const Symbol code = ReadIdent();
    Expect(token::kReferenceEnd);
    return code;
}

std::string EScript::GetStr(std::size_t capacity) {
    std::string text;
    std::size_t pendingCodeBytes = 0;
    for (;;) {
        const std::uint8_t byte = ReadByte();
        if (byte < kFirstVisible || byte == token::kTextEnd || text.size() == capacity) {
            if (pendingCodeBytes != 0) FormatError(Error::IllegalTextCharacter, {}, "EScript::GetStr");
            if (byte >= kFirstVisible) break;
        } else if (pendingCodeBytes != 0 || byte >= kCodeMark) {
            pendingCodeBytes = (pendingCodeBytes != 0 ? pendingCodeBytes : sizeof(Symbol)) - 1;
            text += static_cast<char>(byte);
        } else if (byte == kRunMark) {
            const std::size_t copies = std::max(ReadByte(), kFirstVisible) - kFirstVisible;
            text.append(std::min(copies, capacity - text.size()), static_cast<char>(ReadByte()));
        } else if (byte == kEscapeMark) {
            const auto first = static_cast<char>(ReadByte());
            text += DigraphToChar(first, static_cast<char>(ReadByte()));
        } else {
            text += static_cast<char>(byte);
        }
    }
    fSymbol = token::kTextEnd;
    return text;
}

std::string EScript::GetStr(Token expected, std::size_t capacity) {
    Expect(expected);
    return GetStr(capacity);
}

TextOrIdent EScript::GetTextOrIdent(std::size_t capacity) {
    const Token kind = NextSymbol();
    if (token::StartsText(kind)) return {kind, GetStr(capacity)};
    if (kind == token::kIdent) return {kind, SymbolBytes(GetIdent())};
    return {kind, {}};
}

int EScript::GetNumber() {
    ExpectUnlessRead(token::kNumber);
    int number = 0;
    for (int i = 0; i < kNumberDigits; ++i) number = (number << 4 | (ReadByte() - 'A')) & kNumberMask;
    fSymbol = 0;
    return number;
}

std::uint8_t EScript::GetByte() {
    ExpectUnlessRead(token::kByte);
    fSymbol = 0;
    return ReadByte();
}

std::optional<std::string> EScript::FindName(Symbol code) const {
    if (fNameTable == 0 || (code & 0xFF) == 0) return std::nullopt;
    const std::int64_t position = fFile.Tell();
    std::optional<std::string> name = FindInNameTable(fFile, fNameTable, code);
    fFile.Seek(position);
    return name;
}

std::string EScript::ErrorHeader() const {
    return fmt::format("Formatfejl i scriptfil\nPosition <{}>\nSektion  <0x{:X}>\nSymbol   <0x{:X}>", Tell(), fSection,
                       fSymbol);
}

void EScript::FormatError(Error index, std::string_view text, std::string_view where) const {
    throw ETavoExcpt(index, fmt::format("{}\n{}", ErrorHeader(), text), where, true);
}

void EScript::ExpectedSymbolError(Token expected, std::string_view where) const {
    FormatError(Error::UnexpectedSymbol, ExpectedSymbolText(expected), where);
}

void EScript::OutOfMemoryError(std::string_view where) const {
    throw ETavoExcpt(Error::OutOfMemory, ErrorHeader(), where, true);
}

}  // namespace tavolin
