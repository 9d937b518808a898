#include "config/variables/var_list.h"
#include "core/number_text.h"
#include "core/text.h"
#include "core/typed_amount.h"
#include "document/document.h"
#include "document/loaded_year.h"
#include "document/period_writer.h"
#include "document/shares.h"
#include "script/document/document_api.h"

namespace tavolin {
namespace {

/// Only this spelling: the program itself writes the case number as "SagsNr".
bool IsLocked(const TTavoDoc& document, std::string_view name) {
    return name == "Sagsnr" && document.IsInitialised();
}

Error AddAmount(TTavoDoc& document, const VariableNode* variable, const VariableNode* total, std::string_view amount,
                const WriteOptions& options) {
    const PeriodWriter writer(document, options);
    if (const Error error = writer.Add(variable, amount); error != Error::None) return error;
    if (!variable) return Error::UndefinedVariable;
    if (const Error error = writer.Add(total, amount); error != Error::None) return error;
    return document.RunProcedure(options.Procedure);
}

/// A one-off's total takes what the one-off holds after the write, so that the two never differ by a rounding; a
/// total that takes no share of a range takes all of the amount.
Error AddOneOff(TTavoDoc& document, const VariableNode& oneOff, const VariableNode* total, std::string_view written,
                const WriteOptions& options) {
    if (oneOff.Type != VariableType::Number) return PeriodWriter(document, options).Add(total, written);
    const VarInfo* const record = document.RecordOf(total);
    const bool shared = record && !record->OneValue;
    const bool whole = IsWholeShare(PeriodFraction(document.Period(), options.Range));
    if (!(shared || whole)) {
        // The written text, read as the one-off read it.
        const std::optional<long double> amount = ReadTypedNumber(written);
        if (!amount) return Error::BadExpression;
        return PeriodWriter(document, options).Add(total, *amount);
    }

    const ReadResult<long double> stored = document.Script().FormulaBase().GetNumber(oneOff.Code);
    if (!stored) return stored.Index;
    // The one-off holds its share already.
    return PeriodWriter(document, {.Silent = options.Silent}).Add(total, stored.Value);
}

}  // namespace

const VariableNode* TTavoDoc::FindVar(std::string_view name) const {
    return Script().FormulaBase().FindVariable(SymbolCode(name));
}

const VarInfo* TTavoDoc::RecordOf(const VariableNode* variable) const {
    return variable && fYear->VarList ? fYear->VarList->RecordOf(variable->Code) : nullptr;
}

const VarInfo* TTavoDoc::FindVarByKey(const VarKey& key) const {
    return VariableTable().FindByKey(key);
}

const VariableNode* TTavoDoc::TotalOf(std::string_view name) const {
    return name.starts_with(kOneOffPrefix) ? FindVar(name.substr(kOneOffPrefix.size())) : nullptr;
}

const VariableNode* TTavoDoc::TotalOf(const VarInfo& record, VarKey key) const {
    if (record.Key.Blt != KeyBlt::Engangs) return nullptr;
    key.Blt = KeyBlt::Periode;
    const VarInfo* total = FindVarByKey(key);
    // A look-up that finds nothing widens its key, and may then come back to the record itself.
    return total && total->Code != record.Code ? VariableTable().Link(*total) : nullptr;
}

const VarInfo* TTavoDoc::GetVarAttributes(std::string_view name) const {
    return RecordOf(FindVar(name));
}

ReadResult<std::string> TTavoDoc::GetVarValue(std::string_view name, ValueFormat format, DateRange range) {
    const VariableNode* variable = FindVar(name);
    if (!variable) return {Error::UndefinedVariable};
    const VarInfo* const record = RecordOf(variable);
    const bool oneValue = record && record->OneValue;
    if (!oneValue && IsNoShare(PeriodFraction(Period(), range))) return {};
    return Script().GetFormattedValue(variable->Code, format);
}

ReadResult<std::string> TTavoDoc::GetVarValueByKey(const VarKey& key, ValueFormat format, DateRange range) {
    const VarInfo* record = FindVarByKey(key);
    if (!record) return {HasPeriods() ? Error::NoVariableParameters : Error::UndefinedVariable};
    return GetVarValue(record->Name, format, range);
}

ReadResult<std::string> TTavoDoc::GetExactValue(Symbol code) const {
    ReadResult<std::string> value = Script().GetFormattedValue(code, {});
    if (!value || value.Value.empty()) return value;
    const VariableNode& variable = *Script().FormulaBase().FindVariable(code);
    if (variable.Type == VariableType::Number) value.Value = FormatFixed(variable.Number, variable.Decimals);
    return value;
}

VariableText TTavoDoc::ReadVariable(std::string_view name, int decimals) {
    ReadResult<std::string> value = GetVarValue(name, {.Decimals = decimals});
    return {value.Index, std::move(value.Value)};
}

Error TTavoDoc::WriteVariable(std::string_view name, std::string_view text) {
    return SetVarValue(name, text, {.Silent = true});
}

Error TTavoDoc::SetVarValue(std::string_view name, std::string_view value, const WriteOptions& options) {
    if (IsLocked(*this, name)) return Error::IllegalCall;
    const VariableNode* variable = FindVar(name);
    if (!variable) return Error::UndefinedVariable;

    const PeriodWriter writer(*this, options);
    if (const Error error = writer.Store(*variable, name, value); error != Error::None) return error;
    if (writer.HasShare() && variable->Type == VariableType::Number && name.starts_with(kOneOffPrefix)) {
        if (const Error error = AddOneOff(*this, *variable, TotalOf(name), value, options); error != Error::None) {
            return error;
        }
    }
    return RunProcedure(options.Procedure);
}

Error TTavoDoc::SetVarValueByKey(const VarKey& key, std::string_view value, const WriteOptions& options) {
    const VarInfo* record = FindVarByKey(key);
    if (!record) return Error::UndefinedVariable;
    if (IsLocked(*this, record->Name)) return Error::IllegalCall;

    const PeriodWriter writer(*this, options);
    if (!writer.HasShare()) return Error::UndefinedVariable;
    const VariableNode& variable = *VariableTable().Link(*record);
    if (const Error error = writer.Store(variable, record->Name, value); error != Error::None) return error;
    if (const VariableNode* total = TotalOf(*record, key)) {
        if (const Error error = AddOneOff(*this, variable, total, value, options); error != Error::None) {
            return error;
        }
    }
    return RunProcedure(options.Procedure);
}

Error TTavoDoc::SetVarAmount(std::string_view name, std::string_view amount, const WriteOptions& options) {
    return AddAmount(*this, FindVar(name), TotalOf(name), amount, options);
}

Error TTavoDoc::SetVarAmountByKey(const VarKey& key, std::string_view amount, const WriteOptions& options) {
    const VarInfo* record = FindVarByKey(key);
    if (!record) return AddAmount(*this, nullptr, nullptr, amount, options);
    return AddAmount(*this, VariableTable().Link(*record), TotalOf(*record, key), amount, options);
}

Error TTavoDoc::RunProcedure(std::string_view name, DateRange range) {
    if (name.empty() || IsNoShare(PeriodFraction(Period(), range))) return Error::None;
    return static_cast<Error>(Script().RunProcedure(SymbolCode(name)));
}

Error TTavoDoc::AcceptTypedValue(Symbol, DateRange) {
    SetModified();
    return Error::None;
}

}  // namespace tavolin
