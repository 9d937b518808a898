#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Text in the logic and in files is Windows-1252. It becomes Unicode only at Qt, at XML and at file names.
// {fmt} counts widths in UTF-8, so pad such a text with PadLeft and PadRight, not with a format width.

namespace tavolin {

/// The bytes 0x80 to 0x9F, where Windows-1252 differs from Latin-1. The five unassigned ones stand for themselves.
inline constexpr std::array<char16_t, 32> kWindows1252Block = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t ToUnicode(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252Block[byte - 0x80] : byte;
}

/// Nothing for a character outside Windows-1252.
constexpr std::optional<char> FromUnicode(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    for (std::size_t i = 0; i < kWindows1252Block.size(); ++i) {
        if (kWindows1252Block[i] == code) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

/// Takes the first character off a UTF-8 text that is not empty. A malformed one gives U+FFFD.
constexpr char32_t TakeUtf8Character(std::string_view& text) {
    constexpr char32_t kMalformed = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kMalformed;
    int remaining = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = lead & (0x3F >> remaining);
    for (; remaining > 0; --remaining) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kMalformed;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code < 0x80 ? kMalformed : code;
}

std::string ToUtf8(std::string_view text);

/// Characters outside Windows-1252 become "?".
std::string FromUtf8(std::string_view utf8);

/// A Windows-1252 literal: a zero-terminated view that also converts and adds like a string.
struct DanishText : std::string_view {
    operator std::string() const { return {data(), size()}; }

    friend std::string operator+(std::string left, DanishText right) { return left.append(right); }
    friend std::string operator+(DanishText left, std::string_view right) { return std::string(left).append(right); }
};

template <std::size_t N>
struct ConvertedLiteral {
    std::array<char, N> Bytes{};
    std::size_t Length = 0;

    consteval ConvertedLiteral(const char (&utf8)[N]) {
        for (std::string_view rest(utf8, N - 1); !rest.empty();) {
            Bytes[Length++] = FromUnicode(TakeUtf8Character(rest)).value();
        }
    }
};

/// `"Åbn"_dk` is the Windows-1252 form of a literal; one with a character outside it does not compile.
template <ConvertedLiteral Literal>
constexpr DanishText operator""_dk() {
    return {std::string_view(Literal.Bytes.data(), Literal.Length)};
}

}  // namespace tavolin
