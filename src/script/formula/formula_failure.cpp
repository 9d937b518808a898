#include "script/formula/formula_failure.h"

namespace tavolin {

std::string_view MessageText(FormulaMessage message) {
    switch (message) {
        case FormulaMessage::None: break;
        case FormulaMessage::UnterminatedText: return "Uafsluttet tekstkonstant";
        case FormulaMessage::MisplacedSign: return "Fejlplaceret fortegn";
        case FormulaMessage::MissingArgumentList: return "Udeladt '(' efter funktionsnavn";
        case FormulaMessage::UnclosedParenthesis: return "Uafsluttet parentes";
        case FormulaMessage::WrongArgumentCount: return "Forkert antal funktionsparametre";
        case FormulaMessage::IllegalCharacter: return "Ulovligt tegn";
        case FormulaMessage::UnfinishedExpression: return "Uafsluttet regneudtryk";
        case FormulaMessage::MisplacedOperator: return "Fejlplaceret operator/operand";
        case FormulaMessage::MisplacedText: return "Fejlplaceret tekstkonstant";
        case FormulaMessage::MisplacedNumber: return "Fejlplaceret talkonstant";
        case FormulaMessage::WrongVariableType: return "Forkert type variabel";
        case FormulaMessage::WrongFunctionType: return "Forkert type funktion";
        case FormulaMessage::WrongOperatorType: return "Forkert type udtryk/operator";
        case FormulaMessage::DivisionByZero: return "Division med nul";
        case FormulaMessage::UndefinedVariable: return "Udefineret variabel";
        case FormulaMessage::Unspecified: return "USpecificeret fejl";
    }
    return {};
}

}  // namespace tavolin
