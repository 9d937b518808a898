#include "document/period_writer.h"

#include <cmath>

#include "config/variables/var_info.h"
#include "core/decimal_rounding.h"
#include "core/number_text.h"
#include "core/typed_amount.h"
#include "document/document_view.h"
#include "document/script_names.h"
#include "document/shares.h"
#include "script/document/document_api.h"
#include "script/formula/value_format.h"

namespace tavolin {
namespace {

/// A number to store into a variable. A number variable rounds what it is given to its decimals, so the text has those
/// already: rounded first to fewer or more, 0,2649 would become 0,265 and then 0,27. A sum is rounded as the decimal
/// number that its amounts add up to.
std::string NumberText(const VariableNode& variable, const DecimalReal& number) {
    if (variable.Type == VariableType::Number) {
        const unsigned decimals = variable.Decimals;
        return FormatFixed(number.Reach != 0 ? RoundDecimals(number, decimals) : number.Value, decimals);
    }
    return FormatValue(number.Value, {.Decimals = ValueFormat::kMaxDecimals});
}

}  // namespace

PeriodWriter::PeriodWriter(TTavoDoc& document, const WriteOptions& options)
    : fDocument(document), fShare(PeriodFraction(document.Period(), options.Range)), fSilent(options.Silent) {}

bool PeriodWriter::HasShare() const {
    return !IsNoShare(fShare);
}

Error PeriodWriter::Store(const VariableNode& variable, std::string_view name, std::string_view value) const {
    if (!HasShare()) return Error::None;
    const ReadResult<std::string> text = ApportionValue(variable, value);
    if (!text) return text.Index;
    for (const script_names::Municipality& municipality : script_names::kMunicipalities) {
        if (name != municipality.Variable) continue;
        const Error error = EnterMunicipalityName(SymbolCode(municipality.NameField), text.Value);
        if (error != Error::None) return error;
    }
    return PutVarText(variable, text.Value);
}

Error PeriodWriter::Add(const VariableNode* variable, std::string_view amount) const {
    const std::optional<long double> addition = ParseAmount(amount);
    if (!addition) return Error::InvalidValue;
    return Add(variable, *addition);
}

Error PeriodWriter::Add(const VariableNode* variable, long double amount) const {
    if (!variable) return Error::None;
    DecimalReal addition = AsRead(amount);
    if (const VarInfo* record = fDocument.RecordOf(variable); record && !record->OneValue) {
        addition = addition * AsRead(fShare);
    }
    // An amount as read, or its share of the period's days, which no decimal number stands for: the tolerance is
    // the rule here, and its double lies a little above 0,0005, past the hair of an amount read as 0,0005.
    if (std::abs(addition.Value) <= kShareTolerance) return Error::None;

    // Read through the engine, since the stored value of a formula may be stale.
    const ReadResult<long double> number = fDocument.Script().FormulaBase().GetNumber(variable->Code);
    if (!number) return number.Index;
    const std::optional<long double> current =
        variable->Type == VariableType::Number ? number.Value : ParseAmount(variable->Text);
    if (!current) return Error::InvalidValue;
    return PutVarText(*variable, NumberText(*variable, AsRead(*current) + addition));
}

Error PeriodWriter::EnterMunicipalityName(Symbol field, std::string_view name) const {
    FormWindow* mainForm = fDocument.View().MainForm();
    if (!mainForm) return Error::UndefinedVariable;
    for (const std::unique_ptr<EField>& candidate : mainForm->Definition().Fields()) {
        if (candidate->Id() != field) continue;
        const InputResult result = candidate->CheckInput(name);
        fDocument.View().UpdateMainField(field);
        return result.StoreError;
    }
    return Error::UndefinedVariable;
}

ReadResult<std::string> PeriodWriter::ApportionValue(const VariableNode& variable, std::string_view value) const {
    if (!IsWholeShare(fShare)) {
        const VarInfo* const record = fDocument.RecordOf(&variable);
        if (!record) return {Error::UndefinedVariable};
        if (variable.Type == VariableType::Number && !record->OneValue) {
            // Read as the script reads what is written into it, so that a period refuses what a whole year does.
            const std::optional<long double> amount = ReadTypedNumber(value);
            if (!amount) return {Error::BadExpression};
            return {Error::None, NumberText(variable, {*amount * fShare})};
        }
    }
    return {Error::None, std::string(value)};
}

Error PeriodWriter::PutVarText(const VariableNode& variable, std::string_view text) const {
    const Error result = fDocument.Script().PutValue(variable.Code, text);
    if (result == Error::None && !fSilent) fDocument.SetModified();
    return result;
}

}  // namespace tavolin
