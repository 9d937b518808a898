#include "script/formula/formula_parser.h"

#include <algorithm>

#include "core/number_text.h"
#include "script/formula/builtin_functions.h"
#include "script/formula/formula_failure.h"
#include "script/formula/formula_lexer.h"
#include "script/formula/variable_store.h"

namespace tavolin {
namespace {

/// Also bounds the depth to which the parser and the type check recurse.
constexpr std::size_t kMaxFormulaLength = 4096;

enum class Level { None, Or, And, Not, Comparison, Sum, Product, Primary };

Level Tighter(Level level) {
    return static_cast<Level>(static_cast<int>(level) + 1);
}

/// How tightly a token binds as an operator between two operands.
Level BinaryLevel(const FormulaToken& token) {
    if (token.Kind != TokenKind::Operator) return Level::None;
    switch (token.Operation) {
        case Opcode::Not: return Level::None;
        case Opcode::Or: return Level::Or;
        case Opcode::And: return Level::And;
        case Opcode::Add:
        case Opcode::Subtract: return Level::Sum;
        case Opcode::Multiply:
        case Opcode::Divide:
        case Opcode::IntegerDivide:
        case Opcode::Remainder: return Level::Product;
        default: return Level::Comparison;
    }
}

[[noreturn]] void FailSyntax(FormulaMessage message) {
    throw FormulaFailure{Error::BadExpression, message};
}

class FormulaParser {
public:
    FormulaParser(std::string_view text, VariableStore& store, FormulaCode& code)
        : fLexer(text), fStore(store), fCode(code) {}

    void Parse() {
        Advance();
        if (fToken.Kind == TokenKind::End) return;
        ParseExpression(Level::Or);
        if (fToken.Kind != TokenKind::End) FailSyntax(FormulaMessage::MisplacedOperator);
    }

private:
    /// Reads an expression whose operators bind at least as tightly as `loosest`.
    void ParseExpression(Level loosest) {
        const std::size_t start = Position();
        Level tightest = Level::Product;
        if (loosest <= Level::Not && fToken.Is(Opcode::Not)) {
            Advance();
            ParseExpression(Level::Comparison);
            Emit(Opcode::Not, start);
            tightest = Level::And;
        } else {
            ParsePrimary();
        }
        for (Level level = BinaryLevel(fToken); level >= loosest && level <= tightest; level = BinaryLevel(fToken)) {
            const Opcode operation = fToken.Operation;
            Advance();
            ParseRightOperand(operation, level, start);
            // Comparisons do not chain: a second one is left over.
            tightest = level == Level::Comparison ? Level::And : level;
        }
    }

    void ParseRightOperand(Opcode operation, Level level, std::size_t start) {
        const std::size_t leftEnd = Position();
        if (level > Level::And) {
            ParseExpression(Tighter(level));
            MoveToFront(start, leftEnd);
            Emit(operation, start);
            return;
        }
        Emit(operation, leftEnd);
        ParseExpression(Tighter(level));
        fCode.Instructions.Change(leftEnd).Operand = fCode.Instructions.back().Size;
        Emit(Opcode::Truth, start);
    }

    void ParsePrimary() {
        const std::size_t start = Position();
        const bool hasSign = (fToken.Is(Opcode::Add) || fToken.Is(Opcode::Subtract)) && !fLexer.BlankFollows();
        const bool negative = hasSign && fToken.Is(Opcode::Subtract);
        if (hasSign) Advance();
        if (hasSign && fToken.Kind == TokenKind::Text) FailSyntax(FormulaMessage::MisplacedSign);
        const bool isNumber = fToken.Kind == TokenKind::Number;
        ParseOperand();
        Advance();
        if (negative && isNumber) {
            fCode.Numbers.ChangeLast() = -fCode.Numbers.back();
        } else if (negative) {
            Emit(Opcode::Negate, start);
        }
    }

    /// Stops at the operand's last token.
    void ParseOperand() {
        switch (fToken.Kind) {
            case TokenKind::Text: return EmitText();
            case TokenKind::Number: return EmitNumber();
            case TokenKind::Variable: return Emit(Opcode::Variable, Position(), fStore.FindOrAdd(fToken.Code));
            case TokenKind::Function: return ParseCall();
            case TokenKind::Open:
                Advance();
                ParseExpression(Level::Or);
                return Expect(TokenKind::Close, FormulaMessage::UnclosedParenthesis);
            case TokenKind::End: FailSyntax(FormulaMessage::UnfinishedExpression);
            case TokenKind::Operator: FailSyntax(FormulaMessage::MisplacedOperator);
            default: FailSyntax(FormulaMessage::IllegalCharacter);
        }
    }

    void ParseCall() {
        const std::size_t start = Position();
        const Symbol name = fToken.Code;
        Advance();
        Expect(TokenKind::Open, FormulaMessage::MissingArgumentList);
        Advance();
        std::size_t argumentCount = 0;
        for (bool more = fToken.Kind != TokenKind::Close; more; more = Accept(TokenKind::Comma)) {
            const std::size_t argumentStart = Position();
            ParseExpression(Level::Or);
            MoveToFront(start, argumentStart);
            ++argumentCount;
        }
        Expect(TokenKind::Close, FormulaMessage::UnclosedParenthesis);
        const std::optional<std::size_t> row = FindFunction(name, argumentCount);
        if (!row) FailSyntax(FormulaMessage::WrongArgumentCount);
        Emit(Opcode::Function, start, *row);
    }

    void EmitText() {
        Emit(Opcode::Text, Position(), fCode.Texts.size());
        fCode.Texts.emplace_back(fToken.Text.substr(0, kMaxVariableText));
    }

    void EmitNumber() {
        Emit(Opcode::Number, Position(), fCode.Numbers.size());
        // No run of digits that fits in a formula is out of range.
        fCode.Numbers.push_back(ParseDecimal(fToken.Text).value());
    }

    /// Ends the expression that began at `start`.
    void Emit(Opcode operation, std::size_t start, std::size_t operand = 0) {
        fCode.Instructions.push_back({.Operation = operation,
                                      .Size = static_cast<std::uint16_t>(Position() - start + 1),
                                      .Operand = static_cast<std::uint32_t>(operand)});
    }

    /// Has the operand just read evaluated before those that were written before it.
    void MoveToFront(std::size_t start, std::size_t operandStart) {
        const std::span<Instruction> expression = fCode.Instructions.Own(start);
        std::rotate(expression.begin(), expression.begin() + (operandStart - start), expression.end());
    }

    std::size_t Position() const { return fCode.Instructions.size(); }

    void Advance() { fToken = fLexer.Next(); }

    bool Accept(TokenKind kind) {
        const bool found = fToken.Kind == kind;
        if (found) Advance();
        return found;
    }

    void Expect(TokenKind kind, FormulaMessage otherwise) const {
        if (fToken.Kind != kind) FailSyntax(otherwise);
    }

    FormulaLexer fLexer;
    FormulaToken fToken;
    VariableStore& fStore;
    FormulaCode& fCode;
};

}  // namespace

void ParseFormula(std::string_view text, VariableStore& store, FormulaCode& code) {
    FormulaParser(text.substr(0, kMaxFormulaLength), store, code).Parse();
}

}  // namespace tavolin
