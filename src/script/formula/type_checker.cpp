#include "script/formula/type_checker.h"

#include "script/formula/builtin_functions.h"
#include "script/formula/variable_store.h"

namespace tavolin {
namespace {

/// The end of the expression that is evaluated just before the one that ends here.
Instruction* Preceding(Instruction* expression) {
    return expression - expression->Size;
}

}  // namespace

void TypeChecker::SettleAll() {
    fScriptComplete = true;
    try {
        for (VariableId id = 0; id < fStore.Count(); ++id) {
            if (fStore[id].Formula && !fStore[id].Valued) {
                Settle(fStore[id]);
                SettleWoken();
            }
        }
    } catch (...) {
        fScriptComplete = false;
        throw;
    }
    fScriptComplete = false;
    for (VariableId id = 0; id < fStore.Count(); ++id) {
        if (fStore[id].Waiting) throw FormulaFailure{.Index = Error::Unspecified, .Subject = fStore[id].Code};
    }
}

void TypeChecker::Settle(VariableNode& variable) {
    fOwner = variable.Code;
    // A type found in one corner of the formula may decide another that was checked before it.
    do {
        fUndecided = fProgress = false;
        const VariableType type = Check(&fCode.Instructions.Change(variable.FormulaEnd - 1), variable.Type);
        if (type == VariableType::None) {
            fUndecided = true;
            continue;
        }
        Require(type, variable.Type, FormulaMessage::WrongVariableType);
        if (type == VariableType::Text && variable.Decimals != 0 && !fScriptComplete) {
            Fail(Error::WrongType, FormulaMessage::None);
        }
        GiveType(variable, type);
    } while (fUndecided && fProgress);
    variable.Waiting = fUndecided;
    variable.Valued = !fUndecided;
}

void TypeChecker::GiveType(VariableNode& variable, VariableType type) {
    if (variable.Type == type) return;
    if (variable.Type != VariableType::None) throw FormulaFailure{Error::WrongType};
    variable.Type = type;
    fProgress = true;
    const auto wake = [this](VariableNode& formula) {
        if (formula.Waiting) {
            formula.Waiting = false;
            fWoken.push_back(&formula);
        }
    };
    wake(variable);
    fStore.ForEachDependent(variable, wake);
}

void TypeChecker::SettleWoken() {
    while (!fWoken.empty()) {
        VariableNode& variable = *fWoken.back();
        fWoken.pop_back();
        Settle(variable);
    }
}

VariableType TypeChecker::Check(Instruction* expression, VariableType expected) {
    switch (expression->Operation) {
        case Opcode::Text: return Require(VariableType::Text, expected, FormulaMessage::MisplacedText);
        case Opcode::Number: return Require(VariableType::Number, expected, FormulaMessage::MisplacedNumber);
        case Opcode::Variable: return CheckVariable(fStore[expression->Operand], expected);
        case Opcode::Function: return CheckCall(expression, expected);
        case Opcode::Add: return CheckOperands(expression, expected);
        default: break;
    }
    Require(VariableType::Number, expected, FormulaMessage::WrongOperatorType);
    Instruction* last = expression - 1;
    if (expression->Operation == Opcode::Negate || expression->Operation == Opcode::Not) {
        Check(last, VariableType::Number);
    } else if (expression->Operation == Opcode::Truth) {
        Check(last, VariableType::Number);
        Check(Preceding(last) - 1, VariableType::Number);
    } else if (!IsComparison(expression->Operation)) {
        CheckOperands(expression, VariableType::Number);
    } else if (CheckOperands(expression, VariableType::None) == VariableType::None) {
        fUndecided = true;
    }
    return VariableType::Number;
}

VariableType TypeChecker::CheckVariable(VariableNode& target, VariableType expected) {
    if (fScriptComplete && !target.IsDefined()) {
        Fail(Error::UndefinedTerm, FormulaMessage::UndefinedVariable, target.Code);
    }
    if (target.Type == VariableType::None) GiveType(target, expected);
    return Require(target.Type, expected, FormulaMessage::WrongVariableType, target.Code);
}

VariableType TypeChecker::CheckCall(Instruction* call, VariableType expected) {
    const FunctionRow& function = FunctionTable()[call->Operand];
    Require(function.Result, expected, FormulaMessage::WrongFunctionType);
    std::array<Instruction*, FunctionRow::kMaxArguments> arguments{};
    for (std::size_t i = 0; i < function.ArgumentCount; ++i) {
        arguments[i] = i == 0 ? call - 1 : Preceding(arguments[i - 1]);
    }
    for (std::size_t i = function.ArgumentCount; i-- > 0;) Check(arguments[i], function.Arguments[i]);
    return function.Result;
}

/// Both operands have one type, which either may decide.
VariableType TypeChecker::CheckOperands(Instruction* operation, VariableType expected) {
    Instruction* left = operation - 1;
    Instruction* right = Preceding(left);
    const VariableType rightType = Check(right, expected);
    operation->OperandType = Check(left, rightType);
    if (operation->OperandType != rightType) Check(right, operation->OperandType);
    return operation->OperandType;
}

VariableType TypeChecker::Require(VariableType actual, VariableType expected, FormulaMessage message,
                                  Symbol target) const {
    if (expected != VariableType::None && actual != expected) Fail(Error::WrongType, message, target);
    return actual;
}

void TypeChecker::Fail(Error index, FormulaMessage message, Symbol target) const {
    throw fScriptComplete ? FormulaFailure{index, message, target, fOwner} : FormulaFailure{index, message, fOwner};
}

}  // namespace tavolin
