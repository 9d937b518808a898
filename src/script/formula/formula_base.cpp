#include "script/formula/formula_base.h"

#include <array>

#include <fmt/format.h>

#include "core/files/read_file.h"
#include "core/text.h"
#include "script/formula/remembered_names.h"
#include "script/formula/saved_values.h"
#include "script/formula/variable_operations.h"

namespace tavolin {
namespace {

/// What error texts call a formula that belongs to no variable.
constexpr std::string_view kScratchName = "DUMMY";
constexpr std::int64_t kLoadPositionOffset = 6;
constexpr char kDelete = '\x7F';

struct Trace {
    std::string_view Operation;
    FormulaFailure Failure;
};

VariableState StateOf(const VariableNode& variable) {
    return {variable.Code, variable.Entered, variable.Number, variable.Text};
}

}  // namespace

struct EFormulaBase::Engine {
    explicit Engine(FormulaHost& host) : Sources{host} {}

    /// Turns the failure of an operation into its error index and the trace.
    template <typename Work>
    Error Perform(std::string_view operation, Work work) {
        try {
            work();
        } catch (const FormulaFailure& failure) {
            Latest = {operation, failure};
            return failure.Index;
        }
        Latest.reset();
        return Error::None;
    }

    /// The same for an operation on one variable.
    template <typename Work>
    Error Perform(std::string_view operation, Symbol code, Work work) {
        if (!StartsSymbol(static_cast<char>(code))) {
            Latest = {operation, {Error::InvalidName}};
            return Error::InvalidName;
        }
        const Error index = Perform(operation, work);
        if (Latest) Latest->Failure.Subject = code;
        return index;
    }

    FormulaSources Sources;
    VariableOperations Variables{Sources};
    RememberedNames Names;
    Symbol ScratchCode = Names.Add(kScratchName);
    std::optional<Trace> Latest;
};

EFormulaBase::EFormulaBase(FormulaHost& host) : fEngine(std::make_unique<Engine>(host)) {}

EFormulaBase::~EFormulaBase() = default;

void EFormulaBase::BeginDeferred() {
    fEngine->Variables.BeginDeferred();
}

void EFormulaBase::Reserve(std::size_t definitions) {
    fEngine->Variables.Reserve(definitions);
}

Error EFormulaBase::Build() {
    return fEngine->Perform("Build", [&] { fEngine->Variables.Build(); });
}

std::shared_ptr<const CompiledVariables> EFormulaBase::ShareDefinitions() {
    return fEngine->Variables.Share();
}

void EFormulaBase::StartFrom(const CompiledVariables& definitions) {
    fEngine->Variables.Start(definitions);
}

Error EFormulaBase::Define(Symbol code, std::string_view formula, std::uint8_t decimals) {
    return fEngine->Perform("Define", code, [&] { fEngine->Variables.Define(code, formula, decimals); });
}

Error EFormulaBase::Assign(Symbol code, std::string_view formula, std::uint8_t decimals) {
    return fEngine->Perform("Assign", code, [&] { fEngine->Variables.Assign(code, formula, decimals); });
}

Error EFormulaBase::Increment(Symbol code, long double step) {
    return fEngine->Perform("Assign", code, [&] { fEngine->Variables.Increment(code, step); });
}

Error EFormulaBase::PutValue(Symbol code, std::string_view input) {
    return fEngine->Perform("PutValue", code, [&] { fEngine->Variables.PutValue(code, input); });
}

Error EFormulaBase::Reset(Symbol code) {
    return fEngine->Perform("Reset", code, [&] { fEngine->Variables.Reset(code); });
}

ReadResult<std::string> EFormulaBase::GetValue(Symbol code, ValueFormat format) {
    ReadResult<std::string> result;
    result.Index = fEngine->Perform("GetValue", code, [&] {
        const VariableNode& variable = fEngine->Variables.Read(code);
        if (!format.IsValid()) throw FormulaFailure{Error::InvalidValue};
        result.Value = FormatValue(variable, format);
    });
    return result;
}

ReadResult<long double> EFormulaBase::GetNumber(Symbol code) {
    ReadResult<long double> result;
    result.Index = fEngine->Perform("GetValue", code, [&] { result.Value = fEngine->Variables.Read(code).Number; });
    return result;
}

ReadResult<std::string> EFormulaBase::Evaluate(std::string_view formula) {
    ReadResult<std::string> result;
    result.Index = fEngine->Perform("Assign", fEngine->ScratchCode,
                                    [&] { result.Value = FormatValue(fEngine->Variables.Evaluate(formula, 0), {}); });
    return result;
}

VariableType EFormulaBase::GetType(Symbol code) const {
    const VariableNode* variable = FindVariable(code);
    return variable ? variable->Type : VariableType::None;
}

VariableNode* EFormulaBase::FindVariable(Symbol code) const {
    return fEngine->Variables.Store().Find(code);
}

VariableState EFormulaBase::GetState(Symbol code) const {
    const VariableNode* variable = FindVariable(code);
    return variable ? StateOf(*variable) : VariableState{};
}

std::vector<VariableState> EFormulaBase::GetStates() const {
    const VariableStore& store = fEngine->Variables.Store();
    std::vector<VariableState> states;
    states.reserve(store.Count());
    for (VariableId id = 0; id < store.Count(); ++id) states.push_back(StateOf(store[id]));
    return states;
}

void EFormulaBase::RestoreState(const VariableState& state) {
    VariableNode* variable = FindVariable(state.Code);
    if (!variable || !variable->Valued) return;
    variable->Number = state.Number;
    variable->Text = state.Text;
    variable->Entered = state.Entered;
    variable->Held = state.Entered || !variable->Formula;
    fEngine->Variables.Store().InvalidateDependents(*variable);
}

Error EFormulaBase::Save(EWriteFile& writer) {
    return fEngine->Perform("Save", [&] { WriteSavedValues(writer, fEngine->Variables.Store()); });
}

Error EFormulaBase::SaveFormFields(EWriteFile& writer, std::span<const Symbol> variables) {
    return fEngine->Perform("Save", [&] { WriteSavedValues(writer, fEngine->Variables.Store(), variables); });
}

ReadResult<std::int64_t> EFormulaBase::Load(EReadFile& reader) {
    const Error index = fEngine->Perform("Load", [&] { ReadSavedValues(reader, fEngine->Variables.Store()); });
    return {index, index == Error::None ? reader.Tell() + kLoadPositionOffset : 0};
}

ReadResult<std::string> EFormulaBase::FormatNumber(long double value, int decimals, int width, bool negate) {
    const ValueFormat format{negate, width, decimals};
    if (!format.IsValid()) return {Error::InvalidValue};
    return {Error::None, FormatValue(value, format)};
}

void EFormulaBase::SetCountryValues(CountryValues* countries) {
    fEngine->Sources.Countries = countries;
}

Symbol EFormulaBase::RememberName(std::string_view name) {
    return fEngine->Names.Add(name);
}

std::optional<std::string> EFormulaBase::KnownName(Symbol code) const {
    if (std::optional<std::string> name = fEngine->Sources.Host.FindScriptName(code)) return name;
    return fEngine->Names.Find(code);
}

std::string EFormulaBase::GetName(Symbol code) const {
    if (code == 0) return {};
    return KnownName(code).value_or(SymbolBytes(code));
}

std::string EFormulaBase::ShownName(Symbol code) const {
    if (code == 0) return {};
    return KnownName(code).value_or(fmt::format("0x{:X}", code));
}

std::string EFormulaBase::TraceErrors(std::size_t maxLength) {
    const std::optional<Trace> trace = std::exchange(fEngine->Latest, std::nullopt);
    if (!trace) return {};
    const FormulaFailure& failure = trace->Failure;
    struct Line {
        std::string Text;
        /// The reason and the variable at fault are what the script's author needs; the rest may be left out.
        bool Kept = false;
    };
    std::vector<Line> lines{{fmt::format("FB::{}() : {}\n", trace->Operation, TErrorTable::Message(failure.Index))}};
    const Line reason{
        failure.Message == FormulaMessage::None ? std::string() : std::string(MessageText(failure.Message)) + "\n",
        true};
    const Line atFault{VariableLine(failure.Culprit), true};
    if (failure.Culprit != failure.Subject) {
        lines.insert(lines.end(), {{VariableLine(failure.Subject)}, reason, atFault});
    } else {
        lines.insert(lines.end(), {atFault, reason});
    }

    // Only whole lines are left out, so that no name or reason is shown cut.
    std::size_t kept = 0;
    for (const Line& line : lines) kept += line.Kept ? line.Text.size() : 0;
    std::size_t room = maxLength - std::min(maxLength, kept);
    std::string text;
    for (const Line& line : lines) {
        if (!line.Kept && line.Text.size() > room) continue;
        if (!line.Kept) room -= line.Text.size();
        text += line.Text;
    }
    return text;
}

std::string EFormulaBase::ShownFormula(std::string_view formula, std::size_t maxLength) const {
    std::string shown;
    bool quoted = false;
    for (std::size_t at = 0; at < formula.size();) {
        std::string piece(1, formula[at]);
        std::size_t length = 1;
        if (formula[at] == '"') quoted = !quoted;
        if (!quoted && StartsSymbol(formula[at])) {
            // The bytes of a code that the end of the formula cuts name nothing, but are shown as one number.
            std::array<char, sizeof(Symbol)> bytes{};
            length = formula.copy(bytes.data(), bytes.size(), at);
            const Symbol code = ReadSymbol(bytes.data());
            piece = length == bytes.size() ? ShownName(code) : fmt::format("0x{:X}", code);
        } else if (IsControl(formula[at]) || formula[at] == kDelete) {
            // Written raw, such a byte would ring, break or vanish in the box that shows the trace.
            piece = fmt::format("0x{:X}", static_cast<unsigned char>(formula[at]));
        }
        if (shown.size() + piece.size() > maxLength) break;
        shown += piece;
        at += length;
    }
    return shown;
}

std::string EFormulaBase::VariableLine(Symbol code) const {
    constexpr std::size_t kMaxShownName = 48;
    return code == 0 ? std::string() : "Variabel <" + ShownName(code).substr(0, kMaxShownName) + ">\n";
}

}  // namespace tavolin
