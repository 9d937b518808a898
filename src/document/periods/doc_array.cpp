#include "document/periods/doc_array.h"

#include <algorithm>

#include "config/variables/var_info.h"
#include "core/decimal_rounding.h"
#include "document/document.h"
#include "document/shares.h"
#include "script/document/document_api.h"
#include "script/formula/value_format.h"

namespace tavolin {
namespace {

VariableText ValueIn(const TTavoDoc& document, Symbol code, int decimals) {
    EFormulaBase& variables = document.Script().FormulaBase();
    const VariableNode* variable = variables.FindVariable(code);
    if (!variable) return {Error::UndefinedVariable};
    ReadResult<std::string> value = variables.GetValue(code, {.Decimals = decimals});
    return {value.Index, std::move(value.Value), variable->Type == VariableType::Number};
}

VariableText SumOver(const std::vector<TTavoDoc*>& documents, Symbol code, int decimals) {
    const ReadResult<long double> total = TotalOver(documents, code);
    return {total.Index, total ? FormatValue(total.Value, {.Decimals = decimals}) : std::string(), true};
}

VariableText CommonText(const std::vector<TTavoDoc*>& documents, Symbol code) {
    VariableText common;
    for (const TTavoDoc* document : documents) {
        VariableText value = ValueIn(*document, code, 0);
        if (value.Result != Error::None) return value;
        if (!common.Text.empty() && value.Text != common.Text) return {Error::None, "(Flere)"};
        common = std::move(value);
    }
    return common;
}

}  // namespace

ReadResult<long double> TotalOver(std::span<TTavoDoc* const> periods, Symbol code) {
    DecimalReal sum;
    std::optional<long double> last;
    bool repeated = true;
    unsigned decimals = 0;
    for (const TTavoDoc* period : periods) {
        EFormulaBase& variables = period->Script().FormulaBase();
        const ReadResult<long double> number = variables.GetNumber(code);
        if (!number) return number;
        const VariableNode& variable = *variables.FindVariable(code);
        // A variable holds the real nearest to its decimal number, so that equal amounts are equal reals.
        repeated =
            repeated && !period->RecordOf(&variable) && variable.Entered && last.value_or(number.Value) == number.Value;
        last = number.Value;
        sum += number.Value;
        decimals = variable.Decimals;
    }
    // Each period holds a decimal number with the variable's decimals, and so does their sum.
    return {Error::None, repeated ? last.value_or(0) : RoundDecimals(sum, decimals)};
}

bool HasNumberIn(std::span<TTavoDoc* const> periods, Symbol code) {
    return std::ranges::any_of(periods, [&](const TTavoDoc* period) {
        const VariableNode* variable = period->Script().FormulaBase().FindVariable(code);
        return variable && HasNumber(*variable);
    });
}

bool TDocArray::Overlaps(const TTavoDoc& period) const {
    return !IsNoShare(PeriodFraction(period.Period(), fAskedRange));
}

std::vector<TTavoDoc*> TDocArray::Documents() const {
    std::vector<TTavoDoc*> documents;
    for (TTavoDoc* period : fOwner.Periods()) {
        if (Overlaps(*period)) documents.push_back(period);
    }
    if (documents.empty()) documents.push_back(fOwner.Periods().front());
    return documents;
}

TTavoDoc& TDocArray::Document(int index) const {
    return index < 0 ? fOwner : *Documents().at(index);
}

DocumentSource& TDocArray::Source(int index) const {
    return Document(index);
}

DateRange TDocArray::Range() const {
    DateRange range = fAskedRange;
    for (const TTavoDoc* period : fOwner.Periods()) {
        if (!Overlaps(*period)) continue;
        range = {std::min(range.Start, period->Period().Start), std::max(range.End, period->Period().End)};
    }
    return range;
}

TTavoDoc* TDocArray::DocumentThatShows(const VarInfo* record) const {
    if (!record) return nullptr;
    const bool opening = record->Key.Blt == KeyBlt::Primo;
    const auto holder = [&](const auto& periods) { return opening ? periods.front() : periods.back(); };
    if (record->OneValue) return fOwner.Periods().front();
    if (record->YearBalance) {
        // A range that misses every period sees only the first.
        return Overlaps(*Documents().front()) ? holder(fOwner.Periods()) : fOwner.Periods().front();
    }
    return record->RangeBalance ? holder(Documents()) : nullptr;
}

VariableText TDocArray::GetValue(std::string_view name, int decimals, int index) {
    return GetValueByCode(SymbolCode(name), decimals, index);
}

VariableText TDocArray::GetValueByCode(Symbol code, int decimals, int index) {
    if (index >= 0) {
        return index < Count() ? ValueIn(Document(index), code, decimals) : VariableText{Error::IllegalArrayOperation};
    }
    const VariableNode* variable = fOwner.Script().FormulaBase().FindVariable(code);
    if (!variable) return {Error::UndefinedVariable};
    if (const TTavoDoc* document = DocumentThatShows(fOwner.RecordOf(variable))) {
        return ValueIn(*document, code, decimals);
    }
    return variable->Type == VariableType::Number ? SumOver(Documents(), code, decimals)
                                                  : CommonText(Documents(), code);
}

VariableText TDocArray::GetScreenValue(Symbol code, int decimals) {
    const VariableNode* variable = fOwner.Script().FormulaBase().FindVariable(code);
    if (!variable || variable->Type != VariableType::Number || DocumentThatShows(fOwner.RecordOf(variable))) {
        return GetValueByCode(code, decimals);
    }
    const std::vector<TTavoDoc*> documents = Documents();
    return HasNumberIn(documents, code) ? SumOver(documents, code, decimals)
                                        : ValueIn(*documents.front(), code, decimals);
}

}  // namespace tavolin
