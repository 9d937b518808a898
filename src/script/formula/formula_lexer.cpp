#include "script/formula/formula_lexer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/text.h"
#include "script/formula/builtin_functions.h"
#include "script/formula/formula_failure.h"
#include "script/formula/hash_long.h"

namespace tavolin {
namespace {

struct Mark {
    std::string_view Spelling;
    TokenKind Kind;
    Opcode Operation = Opcode::Add;
};

/// A spelling stands before those that it starts with.
constexpr std::array<Mark, 18> kMarks = {{
    {"+", TokenKind::Operator, Opcode::Add},
    {"-", TokenKind::Operator, Opcode::Subtract},
    {"*", TokenKind::Operator, Opcode::Multiply},
    {"/", TokenKind::Operator, Opcode::Divide},
    {"(", TokenKind::Open},
    {")", TokenKind::Close},
    {",", TokenKind::Comma},
    {"=", TokenKind::Operator, Opcode::Equal},
    {"<>", TokenKind::Operator, Opcode::NotEqual},
    {"<=", TokenKind::Operator, Opcode::LessOrEqual},
    {">=", TokenKind::Operator, Opcode::GreaterOrEqual},
    {"<", TokenKind::Operator, Opcode::Less},
    {">", TokenKind::Operator, Opcode::Greater},
    {"DIV", TokenKind::Operator, Opcode::IntegerDivide},
    {"MOD", TokenKind::Operator, Opcode::Remainder},
    {"NOT", TokenKind::Operator, Opcode::Not},
    {"AND", TokenKind::Operator, Opcode::And},
    {"OR", TokenKind::Operator, Opcode::Or},
}};

/// The names that are not variables: functions, and operators spelled with letters.
class ReservedNames {
public:
    ReservedNames() {
        for (const FunctionRow& function : FunctionTable()) {
            Add({.Kind = TokenKind::Function, .Code = SymbolCode(function.Name)});
        }
        for (const Mark& mark : kMarks) {
            if (mark.Spelling.front() >= 'A') Add({mark.Kind, mark.Operation, SymbolCode(mark.Spelling)});
        }
    }

    FormulaToken TokenOf(Symbol code) const {
        const std::uint32_t position = fPositions.Find(code);
        return position == 0 ? FormulaToken{.Kind = TokenKind::Variable, .Code = code} : fTokens[position - 1];
    }

private:
    void Add(const FormulaToken& token) {
        fTokens.push_back(token);
        fPositions.Insert(token.Code, static_cast<std::uint32_t>(fTokens.size()));
    }

    std::vector<FormulaToken> fTokens;
    EHashLong fPositions;
};

bool EndsText(unsigned char byte) {
    return byte == '"' || byte < ' ' || byte == 0x7F || byte == 0xFF;
}

}  // namespace

FormulaToken FormulaLexer::Next() {
    while (BlankFollows()) fRest.remove_prefix(1);
    if (fRest.empty()) return {TokenKind::End};
    const char first = fRest.front();
    if (StartsSymbol(first)) return ReadName();
    if (first == '"') return ReadText();
    return IsDigit(first) || first == '.' ? ReadNumber() : ReadMark();
}

FormulaToken FormulaLexer::ReadName() {
    static const ReservedNames reserved;
    if (fRest.size() < sizeof(Symbol)) return {TokenKind::Illegal};
    const Symbol code = ReadSymbol(fRest.data());
    fRest.remove_prefix(sizeof(Symbol));
    return reserved.TokenOf(code);
}

FormulaToken FormulaLexer::ReadText() {
    const auto end = std::find_if(fRest.begin() + 1, fRest.end(), EndsText);
    if (end == fRest.end() || *end != '"') {
        // A byte that no text may hold is the fault when a quote still closes the text after it.
        const bool closed = std::find(end, fRest.end(), '"') != fRest.end();
        throw FormulaFailure{Error::BadExpression,
                             closed ? FormulaMessage::IllegalCharacter : FormulaMessage::UnterminatedText};
    }
    const std::string_view text(fRest.begin() + 1, end);
    fRest = {end + 1, fRest.end()};
    return {.Kind = TokenKind::Text, .Text = text};
}

FormulaToken FormulaLexer::ReadNumber() {
    auto end = std::ranges::find_if_not(fRest, IsDigit);
    if (end != fRest.end() && *end == '.') end = std::find_if_not(end + 1, fRest.end(), IsDigit);
    const std::string_view digits(fRest.begin(), end);
    fRest.remove_prefix(digits.size());
    return {.Kind = digits == "." ? TokenKind::Illegal : TokenKind::Number, .Text = digits};
}

FormulaToken FormulaLexer::ReadMark() {
    for (const Mark& mark : kMarks) {
        if (fRest.front() == mark.Spelling.front() && fRest.starts_with(mark.Spelling)) {
            fRest.remove_prefix(mark.Spelling.size());
            return {mark.Kind, mark.Operation};
        }
    }
    return {TokenKind::Illegal};
}

}  // namespace tavolin
