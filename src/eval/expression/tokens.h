#pragma once

#include <optional>
#include <string_view>

#include "core/decimal_rounding.h"

// The lexical level of template expressions. Each reader takes what it reads off the front of the text.

namespace tavolin {

enum class TemplateToken {
    Plus,
    Minus,
    Times,
    Divide,
    Not,
    And,
    Or,
    Equal,
    NotEqual,
    Greater,
    GreaterOrEqual,
    Less,
    LessOrEqual,
    RightParenthesis,
    LeftParenthesis,
    End,  ///< The end of the text, or the lead character.
    OperandStart,
};

/// Takes an operator or a parenthesis with the blanks around it; of an operand or the end, only the blanks before.
TemplateToken ReadToken(std::string_view& text, char lead);

/// Takes a run of letters, digits, ".", "[" and "]", which may be empty, up to the greatest length of a name.
std::string_view ReadVariableName(std::string_view& text);

/// Whether the text begins with a digit, or with a sign and a digit.
bool IsNumberStart(std::string_view text);

struct NumberLiteral {
    long double Value;
    /// Written without decimal comma and exponent.
    bool IsWhole;
};

/// Takes a number with a decimal comma. Nothing when there is none, or when another operand follows it.
std::optional<NumberLiteral> ParseNumber(std::string_view& text, char lead);

/// Cuts off the fraction, unless the number is within 0,01 of the next whole one, as its decimal reads. Stays within
/// 32 bits.
int ToWholeNumber(const DecimalReal& number);

}  // namespace tavolin
