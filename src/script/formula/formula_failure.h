#pragma once

#include <string_view>

#include "core/error.h"
#include "core/symbol_code.h"

namespace tavolin {

/// What exactly is wrong with a formula, beyond the error index.
enum class FormulaMessage {
    None,
    UnterminatedText,
    MisplacedSign,
    MissingArgumentList,
    UnclosedParenthesis,
    WrongArgumentCount,
    IllegalCharacter,
    UnfinishedExpression,
    MisplacedOperator,
    MisplacedText,
    MisplacedNumber,
    WrongVariableType,
    WrongFunctionType,
    WrongOperatorType,
    DivisionByZero,
    UndefinedVariable,
    Unspecified,
};

std::string_view MessageText(FormulaMessage message);

/// Thrown inside the engine. It never leaves `EFormulaBase`, whose operations return the index and keep the
/// rest for the trace.
struct FormulaFailure {
    Error Index;
    FormulaMessage Message = FormulaMessage::None;
    /// The variable at fault, which may lie far below the one that was asked for.
    Symbol Culprit = 0;
    /// The variable being worked on, where the operation itself names none.
    Symbol Subject = 0;
};

}  // namespace tavolin
