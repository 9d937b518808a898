#include "script/formula/variable_operations.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/decimal_rounding.h"
#include "core/number_text.h"
#include "core/typed_amount.h"
#include "script/formula/formula_parser.h"
#include "script/formula/saved_values.h"

namespace tavolin {
namespace {

/// The typed number at the variable's decimals.
long double TypedNumber(std::string_view input, unsigned decimals) {
    const std::optional<long double> typed = ReadTypedNumber(input);
    const long double number = RoundDecimals(typed.value_or(0), decimals);
    if (!typed || !std::isfinite(number)) throw FormulaFailure{Error::BadExpression};
    return number;
}

}  // namespace

void VariableOperations::Reserve(std::size_t definitions) {
    // Generous guesses: room that stays unused costs nothing, while moving to a larger array touches fresh memory.
    constexpr std::size_t kInstructionsEach = 8;
    constexpr std::size_t kMentionsEach = 4;
    const std::size_t variables = std::bit_ceil(fStore.Count() + definitions);
    fStore.Reserve(variables, variables * kMentionsEach);
    fCode.Instructions.reserve(variables * kInstructionsEach);
    fCode.Numbers.reserve(variables);
}

void VariableOperations::Build() {
    fDeferred = false;
    fTypes.SettleAll();
}

std::shared_ptr<const CompiledVariables> VariableOperations::Share() {
    return std::make_shared<const CompiledVariables>(CompiledVariables{
        .Store = fStore.Share(),
        .Instructions = fCode.Instructions.Share(),
        .Numbers = fCode.Numbers.Share(),
        .Texts = fCode.Texts.Share(),
    });
}

void VariableOperations::Start(const CompiledVariables& compiled) {
    fStore.Start(*compiled.Store);
    fCode.Instructions.Start(compiled.Instructions);
    fCode.Numbers.Start(compiled.Numbers);
    fCode.Texts.Start(compiled.Texts);
    fDeferred = false;
}

void VariableOperations::Define(Symbol code, std::string_view formula, std::uint8_t decimals) {
    const VariableId id = fStore.FindOrAdd(code);
    VariableNode& variable = fStore[id];
    if (variable.IsDefined()) throw FormulaFailure{Error::AlreadyDefined};
    TentativeCode added(fCode);
    Compile(variable, formula, decimals);
    if (variable.Formula) {
        added.Keep();
        for (const Instruction& instruction : fCode.Of(variable)) {
            if (instruction.Operation == Opcode::Variable) fStore.AddDependent(fStore[instruction.Operand], id);
        }
    }
    fTypes.SettleWoken();
}

void VariableOperations::Assign(Symbol code, std::string_view formula, std::uint8_t decimals) {
    VariableNode& variable = fStore[fStore.FindOrAdd(code)];
    if (variable.Formula) throw FormulaFailure{Error::FormulaNotAllowed};
    const VariableNode result = Evaluate(formula, variable.Valued ? variable.Decimals : decimals);
    fTypes.GiveType(variable, result.Type);
    if (result.Type == VariableType::Number) {
        AssignNumber(variable, result.Number);
        variable.Decimals = result.Decimals;
    } else {
        fStore.Enter(variable, result.Text);
    }
    variable.Valued = true;
    variable.Entered = result.Formula || result.Entered;
    fTypes.SettleWoken();
}

void VariableOperations::Increment(Symbol code, long double step) {
    VariableNode& variable = Read(code);
    if (variable.Formula) throw FormulaFailure{Error::FormulaNotAllowed};
    if (variable.Type != VariableType::Number) throw FormulaFailure{Error::WrongType};
    AssignNumber(variable, RoundDecimals(AsRead(variable.Number) + AsRead(step), variable.Decimals));
}

void VariableOperations::PutValue(Symbol code, std::string_view input) {
    VariableNode* variable = fStore.Find(code);
    if (!variable || !variable->Valued) throw FormulaFailure{Error::UndefinedVariable};
    if (variable->Type == VariableType::Number) {
        input.remove_prefix(std::min(input.find_first_not_of(' '), input.size()));
        fStore.Enter(*variable, TypedNumber(input, variable->Decimals));
    } else {
        // Held as its file will hold it, so that the forms and the printouts show nothing that a save would change.
        const std::string saved = SavedText(input);
        std::string_view text = saved;
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        fStore.Enter(*variable, text.substr(0, std::min(text.find_last_not_of(' ') + 1, kMaxVariableText)));
    }
}

void VariableOperations::Reset(Symbol code) {
    RequireBuilt();
    if (VariableNode* variable = fStore.Find(code); variable && variable->Formula && variable->Entered) {
        variable->Entered = variable->Held = false;
        fStore.InvalidateDependents(*variable);
    }
}

VariableNode& VariableOperations::Read(Symbol code) {
    RequireBuilt();
    VariableNode* variable = fStore.Find(code);
    if (!variable || !variable->IsDefined()) throw FormulaFailure{Error::UndefinedVariable};
    fEvaluator.Evaluate(*variable);
    return *variable;
}

VariableNode VariableOperations::Evaluate(std::string_view formula, std::uint8_t decimals) {
    const TentativeCode added(fCode);
    VariableNode result;
    Compile(result, formula, decimals);
    fEvaluator.Evaluate(result);
    return result;
}

/// A failure leaves the variable undefined.
void VariableOperations::Compile(VariableNode& variable, std::string_view formula, std::uint8_t decimals) {
    variable.Decimals = decimals;
    variable.FormulaBegin = static_cast<std::uint32_t>(fCode.Instructions.size());
    ParseFormula(formula, fStore, fCode);
    variable.FormulaEnd = static_cast<std::uint32_t>(fCode.Instructions.size());

    const std::span<const Instruction> code = fCode.Of(variable);
    if (code.empty()) {
        fTypes.GiveType(variable, VariableType::Number);
        variable.Valued = variable.Held = true;
    } else if (code.size() == 1 && (code[0].Operation == Opcode::Text || code[0].Operation == Opcode::Number)) {
        Fold(variable, code[0]);
    } else {
        if (!fDeferred) fTypes.Settle(variable);
        variable.Formula = true;
    }
}

void VariableOperations::Fold(VariableNode& variable, Instruction constant) {
    if (constant.Operation == Opcode::Number) {
        fTypes.GiveType(variable, VariableType::Number);
        variable.Number = RoundDecimals(fCode.Numbers[constant.Operand], variable.Decimals);
    } else if (variable.Decimals == 0) {
        fTypes.GiveType(variable, VariableType::Text);
        variable.Text = std::move(fCode.Texts.Change(constant.Operand));
    } else {
        throw FormulaFailure{Error::WrongType};
    }
    variable.Valued = variable.Entered = variable.Held = true;
}

/// An overflowed number is refused, because the document that it was saved in could not be opened again.
void VariableOperations::AssignNumber(VariableNode& variable, long double number) {
    if (!std::isfinite(number)) throw FormulaFailure{Error::Arithmetic};
    fStore.Enter(variable, number);
}

void VariableOperations::RequireBuilt() const {
    if (fDeferred) throw FormulaFailure{Error::Unspecified};
}

}  // namespace tavolin
