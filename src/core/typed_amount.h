#pragma once

#include <string>
#include <string_view>

// What the adviser types is read as the program writes numbers, so that an amount copied from the screen or a print
// means what it showed. Texts that the program reads from files keep their own rules.

namespace tavolin {

struct TypedAmount {
    /// The number as a plain decimal text, such as "-1234,5". A text that does not begin as a number is here trimmed
    /// and otherwise as typed, for the caller's own check to refuse.
    std::string Text;
    /// Why a text that begins as a number cannot be taken, with what to type instead. Empty when it can be.
    std::string Refusal;

    bool Taken() const { return Refusal.empty(); }
};

/// The digit that a letter typed for it stands for, O or o for 0 and l for 1; any other character is itself.
char AsDigit(char typed);

/// A "." or a single blank, also a non-breaking one, between groups of three digits groups thousands, and "," is the
/// decimal mark. A "." that cannot group thousands is a decimal point; one that could be either is refused where
/// `decimals` is 3 or more. What follows the number after a blank is left out, unless it goes on like a number. An
/// amount in parentheses is negative, and letters typed for digits are read as digits: "1O.OOO" is 10.000.
TypedAmount ReadTypedAmount(std::string_view text, int decimals);

}  // namespace tavolin
