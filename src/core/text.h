#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"

// Tools for Windows-1252 texts. None of them depends on the process locale.

namespace tavolin {

/// The line break inside address texts.
inline constexpr char kAddressLineBreak = '\v';

constexpr bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// A byte below the blank.
constexpr bool IsControl(char character) {
    return static_cast<unsigned char>(character) < ' ';
}

/// A blank or a control character.
constexpr bool IsWhite(char character) {
    return character == ' ' || IsControl(character);
}

constexpr char UpperChar(char character) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte < 0x80) return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 0x20) : character;
    if (byte == 0xFF) return '\x9F';
    if (byte >= 0xE0 && byte != 0xF7) return static_cast<char>(byte - 0x20);
    if (byte == 0x9A || byte == 0x9C || byte == 0x9E) return static_cast<char>(byte - 0x10);
    return character;
}

char LowerChar(char character);
bool IsLetter(char character);
std::string UpperText(std::string_view text);
std::string LowerText(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool ContainsIgnoreCase(const std::vector<std::string>& list, std::string_view text);

/// These remove blanks and control characters.
std::string_view Trim(std::string_view text);
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
/// Trims in place and tells whether anything is left.
bool TrimNotEmpty(std::string& text);

std::string WithoutControls(std::string_view text);

/// These fill with blanks; a longer text is not cut.
std::string PadLeft(std::string_view text, std::size_t width);
std::string PadRight(std::string_view text, std::size_t width);

/// The pieces between separators, empty ones too; an empty text has one.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Replaces each occurrence once, from the left.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

/// Removes every occurrence, also those that a removal joins together, and tells whether there was one.
bool RemoveSubstring(std::string& text, std::string_view what);

/// Empties the first entry that equals `text` without regard to case, and tells whether there was one.
bool ClearListValue(std::vector<std::string>& list, std::string_view text);

struct ToggledName {
    std::string Name;
    bool Added;
};
/// "EG.X" is the one-off part of the amount X.
inline constexpr std::string_view kOneOffPrefix = "EG.";
/// Removes the prefix "EG." from a variable name, or adds it when it is not there.
ToggledName ToggleEGPrefix(std::string_view name);
/// The name that a variable's note is filed under: the one-off part "EG.X" shares the note of X.
std::string_view NoteName(std::string_view varName);

/// Item `number` (from 1) of a list separated by ";", without outer blanks and with a lone decimal comma as a point.
std::string ExtractChoiceItem(std::string_view list, int number);

/// Doubles each lone "&", so that a caption shows it.
std::string DoubleAmpersands(std::string_view text);

/// Turns each backslash and the character after it into `kAddressLineBreak`. Keeps at most 255 characters.
std::string ConvertLineBreaks(std::string_view text);

/// The letter that UTF-8 writes as 0xC3 followed by `secondByte`, or "*".
char Utf8LatinChar(unsigned char secondByte);

}  // namespace tavolin
