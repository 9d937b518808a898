#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "script/formula/shared_prefix.h"
#include "script/formula/variable_node.h"

namespace tavolin {

enum class Opcode : std::uint8_t {
    Text,      ///< `Operand` is the index of a text constant.
    Number,    ///< `Operand` is the index of a number constant.
    Variable,  ///< `Operand` is a `VariableId`.
    Function,  ///< `Operand` is a row of the function table.
    Negate,
    Not,
    Multiply,
    Divide,
    IntegerDivide,
    Remainder,
    Add,
    Subtract,
    Equal,
    Less,
    Greater,
    NotEqual,
    LessOrEqual,
    GreaterOrEqual,
    And,    ///< Follows the left operand; when that is false, skips the `Operand` instructions of the right one.
    Or,     ///< The same when it is true.
    Truth,  ///< Ends an "AND" or "OR" by making the deciding value 1 or 0.
};

constexpr bool IsComparison(Opcode operation) {
    return operation >= Opcode::Equal && operation <= Opcode::GreaterOrEqual;
}

/// One step of a stack machine. An operator follows its operands, which stand in the order of their evaluation:
/// the right operand before the left, a function's last argument first. Only "AND" and "OR" start from the left.
struct Instruction {
    Opcode Operation;
    /// For `Add` and the comparisons, whether they work on texts or on numbers; set by the type check.
    VariableType OperandType = VariableType::None;
    /// The number of instructions in the expression that ends here, by which the code can be walked as a tree.
    std::uint16_t Size = 1;
    std::uint32_t Operand = 0;
};

/// All formulas of a script, end to end. Those of the script's definitions may be shared by the engines of the
/// year's documents; what an engine compiles afterwards is its own.
struct FormulaCode {
    SharedPrefix<Instruction> Instructions;
    SharedPrefix<long double> Numbers;
    SharedPrefix<std::string> Texts;

    std::span<const Instruction> Of(const VariableNode& variable) const {
        return Instructions.Span(variable.FormulaBegin, variable.FormulaEnd);
    }
};

/// Takes back what is added to the code during its lifetime, unless told to keep it.
class TentativeCode {
public:
    explicit TentativeCode(FormulaCode& code)
        : fCode(&code),
          fInstructions(code.Instructions.size()),
          fNumbers(code.Numbers.size()),
          fTexts(code.Texts.size()) {}
    TentativeCode(const TentativeCode&) = delete;
    TentativeCode& operator=(const TentativeCode&) = delete;

    ~TentativeCode() {
        if (fCode) {
            fCode->Instructions.resize(fInstructions);
            fCode->Numbers.resize(fNumbers);
            fCode->Texts.resize(fTexts);
        }
    }

    void Keep() { fCode = nullptr; }

private:
    FormulaCode* fCode;
    std::size_t fInstructions;
    std::size_t fNumbers;
    std::size_t fTexts;
};

}  // namespace tavolin
