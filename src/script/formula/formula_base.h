#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "script/formula/formula_host.h"
#include "script/formula/value_format.h"
#include "script/formula/variable_node.h"

namespace tavolin {

class EReadFile;
class EWriteFile;
struct CompiledVariables;

/// A value, or the reason why there is none; `Value` is then empty or 0.
template <typename Type>
struct [[nodiscard]] ReadResult {
    Error Index = Error::None;
    Type Value{};

    explicit operator bool() const { return Index == Error::None; }
};

/// A variable's exact value and whether it was entered, for undoing an entry.
struct VariableState {
    Symbol Code = 0;
    bool Entered = false;
    long double Number = 0;
    std::string Text;
};

/// The variables of one script document and the formulas between them.
///
/// A formula is evaluated when its variable is read, and its result is kept until something that it names changes,
/// so calculation errors show on reading, never on writing. In a formula text every name is the four bytes of its
/// code. An operation that fails returns the error index and leaves the details for `TraceErrors`.
class EFormulaBase {
public:
    explicit EFormulaBase(FormulaHost& host);
    ~EFormulaBase();

    /// From here until `Build`, formulas are only stored: they may name variables that are defined later, nothing
    /// can be read, and only constants can be assigned.
    void BeginDeferred();
    /// Makes room for so many more definitions; any number may follow all the same.
    void Reserve(std::size_t definitions);
    /// Settles the types of all formulas; calculates nothing.
    Error Build();
    /// The variables and formulas as they stand after `Build`, for the engines of other documents of the same script
    /// to start from. They share the compiled formulas; each keeps its own values.
    std::shared_ptr<const CompiledVariables> ShareDefinitions();
    /// Starts from another engine's definitions, built, in place of defining its own.
    void StartFrom(const CompiledVariables& definitions);

    /// Defines a variable by a formula, by a constant, which counts as entered, or by nothing: a blank number.
    Error Define(Symbol code, std::string_view formula, std::uint8_t decimals);
    /// Enters the formula's present result into a variable that has no formula of its own. A variable that is not
    /// defined yet is made, with the given decimals.
    Error Assign(Symbol code, std::string_view formula, std::uint8_t decimals = 0);
    /// Adds to a number variable's exact value and enters the sum as `Assign` does.
    Error Increment(Symbol code, long double step);
    /// Enters a value as it was typed. It overrides the variable's formula until `Reset`.
    Error PutValue(Symbol code, std::string_view input);
    /// Returns an overridden variable to its formula; any other is left as it is.
    Error Reset(Symbol code);

    ReadResult<std::string> GetValue(Symbol code, ValueFormat format = {});
    /// The exact value of a number variable; 0 for a text variable.
    ReadResult<long double> GetNumber(Symbol code);
    /// The result of a formula that belongs to no variable; a number comes without decimals.
    ReadResult<std::string> Evaluate(std::string_view formula);

    /// `VariableType::None` for a variable that does not exist.
    VariableType GetType(Symbol code) const;
    VariableNode* FindVariable(Symbol code) const;

    VariableState GetState(Symbol code) const;
    /// That of every variable.
    std::vector<VariableState> GetStates() const;
    /// A formula that was not overridden governs again.
    void RestoreState(const VariableState& state);

    /// Writes a block of all saved values, and flushes the writer.
    Error Save(EWriteFile& writer);
    /// The same for the variables of some fields, in the order given.
    Error SaveFormFields(EWriteFile& writer, std::span<const Symbol> variables);
    /// Reads such a block into the existing variables; after a failure the values read so far stay.
    /// Gives the reader's position after the four bytes of the end marker, plus 6, by which documents count.
    ReadResult<std::int64_t> Load(EReadFile& reader);

    /// A number as `GetValue` writes it, with at most three decimals; negative decimals count as three.
    static ReadResult<std::string> FormatNumber(long double value, int decimals, int width = 0, bool negate = false);

    /// What "LANDVAL" reads; null for nothing. Not owned.
    void SetCountryValues(CountryValues* countries);

    /// The name's code. The name is remembered for `GetName`, as far as there is room.
    Symbol RememberName(std::string_view name);
    /// From the script's name table, else a remembered name, else the four bytes of the code.
    std::string GetName(Symbol code) const;
    /// What error texts call a code: its name, else the code in hexadecimal. A script's name table comes after
    /// the definitions whose errors name their codes, and the four bytes of a code are mostly unprintable.
    std::string ShownName(Symbol code) const;

    /// The lines that describe the latest operation's failure, which is then forgotten; empty when there is none.
    /// Whole lines are left out to keep within `maxLength`, but never the reason or the line of the variable at fault.
    std::string TraceErrors(std::size_t maxLength = std::string::npos);
    /// A compiled formula as error texts show it, each code as `ShownName` gives it and each control byte in
    /// hexadecimal, cut before the first name or character that would pass `maxLength`.
    std::string ShownFormula(std::string_view formula, std::size_t maxLength = std::string::npos) const;
    /// The line by which error texts name a variable; empty for the code 0.
    std::string VariableLine(Symbol code) const;

private:
    std::optional<std::string> KnownName(Symbol code) const;

    struct Engine;
    std::unique_ptr<Engine> fEngine;
};

}  // namespace tavolin
