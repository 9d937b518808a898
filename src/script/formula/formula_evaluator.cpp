#include "script/formula/formula_evaluator.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/decimal_rounding.h"
#include "script/formula/builtin_functions.h"
#include "script/formula/formula_failure.h"
#include "script/formula/variable_store.h"

namespace tavolin {
namespace {

/// Numbers closer than this are equal, and a divisor smaller than this is zero.
constexpr long double kTolerance = 0.0005L;
constexpr std::size_t kMaxJoinedText = 79;

long double Truth(bool holds) {
    return holds ? 1.0L : 0.0L;
}

/// The sign of `value - bound` as their decimal numbers read: a difference of 0,0005 lies on the tolerance, whichever
/// side of it its real fell.
int CompareWith(const DecimalReal& value, long double bound) {
    return CompareAsDecimal(value, AsRead(bound));
}

bool IsBelow(const DecimalReal& value, long double bound) {
    return CompareWith({std::fabs(value.Value), value.Reach}, bound) < 0;
}

const DecimalReal& Divisor(const DecimalReal& value, long double smallest) {
    if (IsBelow(value, smallest)) throw FormulaFailure{Error::Arithmetic, FormulaMessage::DivisionByZero};
    return value;
}

/// What is left of a division whose quotient is a whole number is nothing, also when the reals leave a hair. What is
/// left otherwise carries the hair of the dividend, which may be far more than a hair of its own: 0,53 * 100 MOD 2 is
/// then a whole number as well.
DecimalReal Remainder(const DecimalReal& left, const DecimalReal& right) {
    const DecimalReal quotient = left / right;
    if (FractionAsDecimal(quotient) == 0) return {std::copysign(0.0L, left.Value)};
    const long double rest = std::fmod(left.Value, right.Value);
    const long double whole = RoundAsDecimal(rest);
    const long double remainder = std::fabs(rest - whole) <= HairOf(left) ? whole : rest;
    return {remainder,
            static_cast<double>(left.Reach + std::fabs(quotient.Value) * right.Reach + std::fabs(remainder))};
}

/// Each comparison asks whether the difference, its opposite or its size reaches the tolerance. Amounts that overflowed
/// may leave no difference at all, and then no comparison holds.
bool Compare(Opcode comparison, const DecimalReal& difference) {
    if (std::isnan(difference.Value)) [[unlikely]]
        return false;
    long double side = difference.Value;
    if (comparison == Opcode::Equal || comparison == Opcode::NotEqual) {
        side = std::fabs(side);
    } else if (comparison == Opcode::Less || comparison == Opcode::GreaterOrEqual) {
        side = -side;
    }
    const bool reaches = CompareWith({side, difference.Reach}, kTolerance) >= 0;
    const bool below =
        comparison == Opcode::Equal || comparison == Opcode::LessOrEqual || comparison == Opcode::GreaterOrEqual;
    return reaches != below;
}

DecimalReal Calculate(Opcode operation, const DecimalReal& left, const DecimalReal& right) {
    switch (operation) {
        case Opcode::Add: return left + right;
        case Opcode::Subtract: return left - right;
        case Opcode::Multiply: return left * right;
        case Opcode::Divide: return left / Divisor(right, kTolerance);
        case Opcode::IntegerDivide: return AsRead(TruncateAsDecimal(left / Divisor(right, kTolerance)));
        case Opcode::Remainder: return Remainder(left, Divisor(right, 1));
        default: return {Truth(Compare(operation, left - right))};
    }
}

void Cut(std::string& text, std::size_t length) {
    text.resize(std::min(text.size(), length));
}

void ApplyToTexts(Opcode operation, ValueStack& stack) {
    std::string left = stack.PopText();
    const std::string right = stack.PopText();
    if (operation == Opcode::Add) {
        Cut(left.append(right), kMaxJoinedText);
        stack.Push(std::move(left));
    } else {
        // The order of two texts is a whole number, which the tolerance leaves as it is.
        stack.Push(Truth(Compare(operation, {static_cast<long double>(left.compare(right))})));
    }
}

}  // namespace

void FormulaEvaluator::Evaluate(VariableNode& variable) {
    fStore.NewPass();
    if (!NeedsEvaluation(variable)) return;
    const std::size_t outerFrames = fFrames.size();
    const std::size_t outerNumbers = fStack.Numbers.size();
    const std::size_t outerTexts = fStack.Texts.size();
    const auto dropValues = [&] {
        fStack.Numbers.resize(outerNumbers);
        fStack.Texts.resize(outerTexts);
    };
    try {
        Begin(variable);
        while (fFrames.size() > outerFrames) {
            if (VariableNode* operand = Resume()) {
                Begin(*operand);
            } else {
                Finish();
            }
        }
    } catch (...) {
        Abandon(outerFrames);
        dropValues();
        throw;
    }
    dropValues();
}

bool FormulaEvaluator::NeedsEvaluation(VariableNode& variable) const {
    if (variable.Held) {
        if (variable.Evaluating) variable.PassStamp = 0;
        return false;
    }
    if (!variable.Valued) FailUndefined(variable);
    return variable.PassStamp != fStore.Pass() && !variable.Evaluating;
}

void FormulaEvaluator::Begin(VariableNode& variable) {
    fFrames.push_back({&variable, variable.FormulaBegin});
    variable.PassStamp = fStore.Pass();
    variable.Held = variable.Evaluating = true;
}

/// Runs the innermost formula to its end, or to a variable that must be evaluated first, which it returns.
[[gnu::flatten]] VariableNode* FormulaEvaluator::Resume() {
    const VariableNode& owner = *fFrames.back().Variable;
    try {
        for (std::uint32_t next = fFrames.back().Next; next != owner.FormulaEnd;) {
            const Instruction instruction = fCode.Instructions[next++];
            if (instruction.Operation == Opcode::Variable) {
                VariableNode& operand = fStore[instruction.Operand];
                if (NeedsEvaluation(operand)) {
                    fFrames.back().Next = next;
                    return &operand;
                }
                operand.Type == VariableType::Number ? fStack.Push(operand.Number) : fStack.Push(operand.Text);
            } else if (instruction.Operation != Opcode::And && instruction.Operation != Opcode::Or) {
                Apply(instruction);
            } else if (!IsZeroAsDecimal(fStack.Numbers.back()) == (instruction.Operation == Opcode::Or)) {
                next += instruction.Operand;
            } else {
                fStack.Numbers.pop_back();
            }
        }
    } catch (FormulaFailure& failure) {
        if (failure.Culprit == 0) failure.Culprit = owner.Code;
        throw;
    }
    return nullptr;
}

[[gnu::flatten]] void FormulaEvaluator::Apply(Instruction instruction) {
    switch (instruction.Operation) {
        case Opcode::Text: return fStack.Push(fCode.Texts[instruction.Operand]);
        case Opcode::Number: return fStack.Push(fCode.Numbers[instruction.Operand]);
        case Opcode::Function: return FunctionTable()[instruction.Operand].Call(fStack, fSources);
        case Opcode::Negate: {
            DecimalReal& operand = fStack.Numbers.back();
            operand.Value = -operand.Value;
            return;
        }
        case Opcode::Not: return fStack.Push(Truth(IsZeroAsDecimal(fStack.PopNumber())));
        case Opcode::Truth: return fStack.Push(Truth(!IsZeroAsDecimal(fStack.PopNumber())));
        default: break;
    }
    if (instruction.OperandType == VariableType::Text) return ApplyToTexts(instruction.Operation, fStack);
    // The operands are read where they lie: a copy of the whole would wait for the parts just written.
    DecimalReal& right = fStack.Numbers.end()[-2];
    right = Calculate(instruction.Operation, fStack.Numbers.back(), right);
    fStack.Numbers.pop_back();
}

/// Stores the innermost formula's result, which stays on the stack as an operand of the formula that asked for it.
void FormulaEvaluator::Finish() {
    VariableNode& variable = *fFrames.back().Variable;
    if (variable.Type == VariableType::Number) {
        DecimalReal& result = fStack.Numbers.back();
        variable.Number = RoundDecimals(result, variable.Decimals);
        result = AsRead(variable.Number);
    } else {
        Cut(fStack.Texts.back(), kMaxVariableText);
        variable.Text = fStack.Texts.back();
    }
    fFrames.pop_back();
    variable.Evaluating = false;
    if (variable.PassStamp == 0) fStore.Uncache(variable);
}

void FormulaEvaluator::Abandon(std::size_t outerFrames) {
    for (; fFrames.size() > outerFrames; fFrames.pop_back()) {
        VariableNode& variable = *fFrames.back().Variable;
        variable.Number = 0;
        variable.Text.clear();
        variable.Evaluating = false;
        fStore.Uncache(variable);
    }
    // A source may swallow the failure; the formula that called it must not then take these zeros for results.
    fStore.NewPass();
}

/// Names the nearest undefined variable behind one that cannot be read.
void FormulaEvaluator::FailUndefined(const VariableNode& variable) const {
    std::vector<const VariableNode*> queue = {&variable};
    std::unordered_set<VariableId> seen;
    std::size_t next = 0;
    for (; next < queue.size() && queue[next]->Formula; ++next) {
        for (const Instruction& instruction : fCode.Of(*queue[next])) {
            if (instruction.Operation == Opcode::Variable && !fStore[instruction.Operand].Valued &&
                seen.insert(instruction.Operand).second) {
                queue.push_back(&fStore[instruction.Operand]);
            }
        }
    }
    throw FormulaFailure{Error::UndefinedTerm, FormulaMessage::UndefinedVariable,
                         next < queue.size() ? queue[next]->Code : 0};
}

}  // namespace tavolin
