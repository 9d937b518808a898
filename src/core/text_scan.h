#pragma once

#include <string_view>

// For readers that work their way through a text: each function removes from `rest` what it takes.

namespace tavolin {

/// Takes the character if the text starts with it, and tells whether it did.
constexpr bool Take(std::string_view& rest, char character) {
    if (!rest.starts_with(character)) return false;
    rest.remove_prefix(1);
    return true;
}

/// Takes the digits that the text starts with, if any.
constexpr std::string_view TakeDigits(std::string_view& rest) {
    const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
    rest.remove_prefix(digits.size());
    return digits;
}

/// Takes those digits and gives their value: 0 without any, and at most that of an `int`.
int TakeInteger(std::string_view& rest);

}  // namespace tavolin
