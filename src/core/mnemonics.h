#pragma once

#include <string_view>

// Scripts and saved values write "#" and the characters from 0x80 as "#" followed by two ASCII characters.

namespace tavolin {

/// The two characters that stand for `character`; empty for one that is written as it is.
std::string_view CharMnemonic(char character);

/// False also for the thirty characters that share "--", since they could not be read back.
bool HasOwnMnemonic(char character);

/// The character that a mnemonic stands for, or "?".
char DigraphToChar(char first, char second);

}  // namespace tavolin
