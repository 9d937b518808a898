#pragma once

#include <cstdint>
#include <string_view>

#include "core/symbol_code.h"
#include "script/formula/formula_code.h"

namespace tavolin {

enum class TokenKind : std::uint8_t {
    End,
    Illegal,
    Text,
    Number,
    Variable,
    Function,
    Operator,
    Open,
    Close,
    Comma,
};

struct FormulaToken {
    TokenKind Kind = TokenKind::End;
    /// Of an operator.
    Opcode Operation = Opcode::Add;
    /// Of a variable or function.
    Symbol Code = 0;
    /// The digits of a number, or what stands between the quotes of a text.
    std::string_view Text{};

    bool Is(Opcode operation) const { return Kind == TokenKind::Operator && Operation == operation; }
};

/// Splits a compiled script's formula text, in which every name is its four code bytes, into tokens.
class FormulaLexer {
public:
    explicit FormulaLexer(std::string_view text) : fRest(text) {}

    /// Throws `FormulaFailure` for a text constant that is not closed or holds a byte that no text may hold.
    FormulaToken Next();

    bool BlankFollows() const { return fRest.starts_with(' '); }

private:
    FormulaToken ReadName();
    FormulaToken ReadText();
    FormulaToken ReadNumber();
    FormulaToken ReadMark();

    std::string_view fRest;
};

}  // namespace tavolin
