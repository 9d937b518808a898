#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/formula/formula_evaluator.h"
#include "script/formula/type_checker.h"
#include "script/formula/variable_store.h"

namespace tavolin {

/// What the definitions of a script compile to. Engines of the same script start from it and share it.
struct CompiledVariables {
    std::shared_ptr<const VariableStore::Shared> Store;
    std::shared_ptr<const std::vector<Instruction>> Instructions;
    std::shared_ptr<const std::vector<long double>> Numbers;
    std::shared_ptr<const std::vector<std::string>> Texts;
};

/// The rules for defining, changing and reading variables, as `EFormulaBase` describes them.
/// A failure throws `FormulaFailure`.
class VariableOperations {
public:
    explicit VariableOperations(const FormulaSources& sources) : fEvaluator(fStore, fCode, sources) {}

    VariableStore& Store() { return fStore; }

    void BeginDeferred() { fDeferred = true; }
    void Reserve(std::size_t definitions);
    void Build();
    /// The variables as they stand, for other engines to start from; what is compiled later stays this one's own.
    std::shared_ptr<const CompiledVariables> Share();
    /// Replaces all variables and formulas by those compiled elsewhere, which are built.
    void Start(const CompiledVariables& compiled);

    void Define(Symbol code, std::string_view formula, std::uint8_t decimals);
    void Assign(Symbol code, std::string_view formula, std::uint8_t decimals);
    void Increment(Symbol code, long double step);
    void PutValue(Symbol code, std::string_view input);
    void Reset(Symbol code);

    /// The variable, with its stored value made current.
    VariableNode& Read(Symbol code);
    /// A nameless variable that holds the formula's result.
    VariableNode Evaluate(std::string_view formula, std::uint8_t decimals);

private:
    void Compile(VariableNode& variable, std::string_view formula, std::uint8_t decimals);
    void Fold(VariableNode& variable, Instruction constant);
    void AssignNumber(VariableNode& variable, long double number);
    void RequireBuilt() const;

    VariableStore fStore;
    FormulaCode fCode;
    TypeChecker fTypes{fStore, fCode};
    FormulaEvaluator fEvaluator;
    bool fDeferred = false;
};

}  // namespace tavolin
