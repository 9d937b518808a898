#pragma once

#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

#include "script/formula/formula.h"
#include "support/errors.h"

namespace tavolin {

/// A formula as a compiled script has it: each name outside quotes is its four code bytes.
std::string Compiled(std::string_view formula);

/// Names of the longest length that error texts show, which the engine's name table knows beside A, B, C and X.
inline constexpr char kLongName[] = "SkattepligtigIndkomstFoerFradragForRenteudgifter";
inline constexpr char kOtherLongName[] = "PersonligIndkomstEfterArbejdsmarkedsbidragIAaret";

struct Definition {
    std::string_view Name;
    std::string_view Formula;
    std::uint8_t Decimals = 0;
};

/// The formula engine without a script, driven by names and readable formulas.
class TestEngine : public EFormula {
public:
    TestEngine() = default;
    /// Defines and builds, which must succeed.
    TestEngine(std::initializer_list<Definition> definitions);

    /// Gives the first failure.
    Error Build(std::initializer_list<Definition> definitions);

    /// The value as text, or "error N".
    std::string Read(std::string_view name, ValueFormat format = {});
    std::string Result(std::string_view formula);

    /// Must succeed.
    void Enter(std::string_view name, std::string_view input);
    Error Assign(std::string_view name, std::string_view formula);

    /// Stands for the year's description; without it, the three texts are joined.
    std::function<std::string()> ScriptFileValue;

    /// Expands a leading "@@" to 42.
    std::string Resolve(std::string_view formula) override;
    std::optional<std::string> FindScriptName(Symbol code) override;
    /// The only list is "Rates", with the entry "101;Aarhus;24.95".
    bool HasTextList(Symbol list) override;
    std::optional<std::string> LookupListField(Symbol list, std::string_view key, int field, int keyField) override;
    std::string GetScriptFileValue(std::string_view a, std::string_view b, std::string_view c) override;
};

}  // namespace tavolin
