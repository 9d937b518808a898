#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the adviser types is read as the program writes numbers, so that an amount copied from the screen or a print
// means what it showed. Texts that the program reads from files keep their own rules.

namespace tavolin {

struct TypedAmount {
    enum class Reading {
        /// `Text` is the number as a plain decimal text, such as "-1234,5".
        Number,
        /// The text does not begin as a number, or is empty. `Text` is it trimmed and otherwise as typed, for a rule
        /// of the caller's own to take, such as a list's, or to refuse.
        NoNumber,
        /// The text begins as a number whose reading is not clear. `Text` is empty.
        Unclear,
        /// The number runs into an exponent, as in "12e3", which no adviser means to type. The caller refuses it as a
        /// text that is no amount, whatever a rule of its own would make of it. `Text` is it trimmed.
        Exponent,
    };

    Reading Kind = Reading::Number;
    std::string Text;
    /// Why the text is no amount, with what to type instead. Empty for a number.
    std::string Refusal;

    bool Taken() const { return Kind == Reading::Number; }
};

/// A "." or a single blank, also a non-breaking one, between groups of three digits groups thousands, and "," is the
/// decimal mark. A "." that cannot group thousands is a decimal point; one that could be either is refused where
/// `decimals` is 3 or more. What follows the number after a blank is left out, unless it goes on like a number. An
/// amount in parentheses is negative, and letters typed for digits are read as digits: "1O.OOO" is 10.000.
TypedAmount ReadTypedAmount(std::string_view text, int decimals);

/// A number as the script reads what is typed or written into a variable: the text up to its first blank after any
/// leading ones, read with the letters O, o and l taken for the digits that they look like; an empty text is 0.
/// Nothing when it is no number.
std::optional<long double> ReadTypedNumber(std::string_view input);

}  // namespace tavolin
