#include "document/periods/main_document.h"

#include <algorithm>

#include "config/variables/var_info.h"
#include "config/variables/var_list.h"
#include "core/decimal_rounding.h"
#include "core/number_text.h"
#include "core/text.h"
#include "core/typed_amount.h"
#include "document/period_writer.h"
#include "document/periods/doc_array.h"
#include "document/script_names.h"
#include "document/shares.h"
#include "script/document/document_api.h"

namespace tavolin {
namespace {

bool IsBalance(const VarInfo* record) {
    return record && !record->OneValue && (record->YearBalance || record->RangeBalance);
}

/// Whether the document's value is the sum of its periods' values.
bool IsSummed(const TTavoDoc& document, const VariableNode& variable) {
    const VarInfo* const record = document.RecordOf(&variable);
    return variable.Type == VariableType::Number && !IsBalance(record) && !(record && record->OneValue);
}

Error StoreInPeriod(TTavoDoc& period, Symbol code, std::string_view value, const WriteOptions& options, bool typed) {
    const VariableNode* variable = period.Script().FormulaBase().FindVariable(code);
    if (!variable) return Error::UndefinedVariable;

    // The rates follow a municipality only through its field, and on opening the field follows the municipality.
    const PeriodWriter writer(period,
                              {.Silent = true, .Range = period.RecordOf(variable) ? options.Range : DateRange()});
    for (const script_names::Municipality& municipality : script_names::kMunicipalities) {
        if (!typed || code != SymbolCode(municipality.NameField)) continue;
        static_cast<void>(writer.EnterMunicipalityName(code, value));
    }
    return writer.Store(*variable, typed ? period.Script().GetName(code) : std::string(), value);
}

/// Whether the periods share the variable's value out between them by their days.
bool IsShared(const TTavoDoc& document, const VariableNode* variable) {
    return document.RecordOf(variable) && IsSummed(document, *variable);
}

/// The periods that take a share of a range, and how much of it they take together.
struct PeriodShares {
    std::vector<TTavoDoc*> Periods;
    long double Part = 0;
};

PeriodShares SharesOf(std::span<TTavoDoc* const> periods, DateRange range) {
    PeriodShares shares;
    for (TTavoDoc* period : periods) {
        const long double share = PeriodFraction(period->Period(), range);
        if (IsNoShare(share)) continue;
        shares.Periods.push_back(period);
        shares.Part += share;
    }
    // As in each period, nearly all is all.
    if (IsWholeShare(shares.Part)) shares.Part = 1;
    return shares;
}

/// Puts each period's part of an amount into it, so that the parts add up to the amount's rounded share of the range.
/// An amount that is added to the periods' values comes on top of what they held before.
Error ShareOut(std::span<TTavoDoc* const> periods, DateRange range, long double part, const VariableNode& variable,
               long double amount, std::span<const long double> before = {}) {
    std::vector<DecimalReal> exact;
    exact.reserve(periods.size());
    for (const TTavoDoc* period : periods) {
        exact.push_back(AsRead(amount) * AsRead(PeriodFraction(period->Period(), range)));
    }
    const std::vector<long double> split = SplitAmount(amount * part, exact, variable.Decimals);
    for (std::size_t index = 0; index < periods.size(); ++index) {
        const DecimalReal value = AsRead(split[index]) + AsRead(before.empty() ? 0 : before[index]);
        const long double rounded = RoundDecimals(value, variable.Decimals);
        const Error error = periods[index]->Script().PutValue(variable.Code, FormatFixed(rounded, variable.Decimals));
        if (error != Error::None) return error;
    }
    return Error::None;
}

}  // namespace

TTavoMainDoc::~TTavoMainDoc() {
    // The windows must be closed while the periods that they show are still there.
    FreeDoc();
    SetPeriods({this});
}

Error TTavoMainDoc::InitDoc(std::string_view caseNo, int year) {
    if (const Error error = TTavoDoc::InitDoc(caseNo, year); error != Error::None) return error;
    auto period = std::make_unique<TTavoDoc>(Host(), this);
    if (const Error error = period->InitDoc(caseNo, year); error != Error::None) return error;
    InsertPeriod(0, std::move(period));
    UpdateAllForms();
    return Error::None;
}

void TTavoMainDoc::FreeDoc() {
    for (const std::unique_ptr<TTavoDoc>& period : fOwnedPeriods) period->FreeDoc();
    TTavoDoc::FreeDoc();
}

void TTavoMainDoc::UpdateAllForms() {
    // While an entry is being checked, the script holds a value that the periods must neither get nor overwrite.
    if (HasPeriods() && !Script().Live()->Busy) {
        AcceptScriptChanges();
        fMirror.FollowPeriods();
    }
    TTavoDoc::UpdateAllForms();
    for (const std::unique_ptr<TTavoDoc>& period : fOwnedPeriods) period->UpdateAllForms();
}

Error TTavoMainDoc::CreatePeriode(std::string_view date) {
    const Error result = SplitPeriod(date);
    if (result == Error::None) UpdateAllForms();
    return result;
}

Error TTavoMainDoc::CreatePeriods(std::span<const std::string> dates) {
    Error result = Error::None;
    std::size_t made = 0;
    while (made < dates.size() && (result = SplitPeriod(dates[made])) == Error::None) ++made;
    if (made > 0) UpdateAllForms();
    return result;
}

Error TTavoMainDoc::SplitPeriod(std::string_view date) {
    if (IsModified()) return Error::IllegalCall;
    const TDateValue given = TDateValue::Parse(date);
    const TDateValue lastDay = TDateValue::FromParts(Period().Start.Year(), given.Month(), given.Day());
    if (!given.IsValid() || lastDay < Period().Start) return Error::InvalidParameter;

    const auto later = std::ranges::find_if(fOwnedPeriods, [&](auto& each) { return each->Period().End >= lastDay; });
    if (later == fOwnedPeriods.end()) return Error::Unspecified;
    const DateRange whole = (*later)->Period();
    if (lastDay == whole.End) return Error::IllegalCall;

    auto earlier = std::make_unique<TTavoDoc>(Host(), this);
    Error result = earlier->InitDoc(CaseNo(), Year());
    if (result == Error::None) result = earlier->SetPeriod({whole.Start, lastDay});
    if (result == Error::None) result = (*later)->SetPeriod({TDateValue(lastDay.DayNumber() + 1), whole.End});
    if (result == Error::None) InsertPeriod(later - fOwnedPeriods.begin(), std::move(earlier));
    return result;
}

void TTavoMainDoc::InsertPeriod(std::size_t index, std::unique_ptr<TTavoDoc> period) {
    fOwnedPeriods.insert(fOwnedPeriods.begin() + index, std::move(period));
    std::vector<TTavoDoc*> periods;
    periods.reserve(fOwnedPeriods.size());
    for (const std::unique_ptr<TTavoDoc>& each : fOwnedPeriods) periods.push_back(each.get());
    SetPeriods(std::move(periods));
}

DateRange TTavoMainDoc::OrWholeYear(DateRange range) const {
    return range.Start.IsValid() ? range : WholeYear(Year());
}

std::shared_ptr<TDocArray> TTavoMainDoc::CreateDocArray(DateRange range) {
    return std::make_shared<TDocArray>(*this, OrWholeYear(range));
}

ReadResult<std::string> TTavoMainDoc::GetVarValue(std::string_view name, ValueFormat format, DateRange range) {
    const VariableNode* variable = FindVar(name);
    if (!HasPeriods() || !variable) return TTavoDoc::GetVarValue(name, format, range);
    range = OrWholeYear(range);

    if (const VarInfo* record = RecordOf(variable); IsBalance(record)) {
        return TDocArray(*this, range).DocumentThatShows(record)->GetVarValue(name, format);
    }
    if (IsSummed(*this, *variable)) {
        std::vector<TTavoDoc*> counted(Periods().begin(), Periods().end());
        std::erase_if(counted, [&](TTavoDoc* period) { return IsNoShare(PeriodFraction(period->Period(), range)); });
        const ReadResult<long double> sum = TotalOver(counted, variable->Code);
        if (!sum) return {sum.Index};
        // A number that none of the periods has a value for is blank, as it is in each of them.
        if (!HasNumberIn(counted, variable->Code)) {
            return counted.empty() ? ReadResult<std::string>() : counted.front()->GetVarValue(name, format);
        }
        const int decimals = format.Decimals < 0 ? variable->Decimals : format.Decimals;
        return EFormulaBase::FormatNumber(sum.Value, decimals, format.Width, format.Negate);
    }
    ReadResult<std::string> value;
    for (TTavoDoc* period : Periods()) {
        value = period->GetVarValue(name, format, range);
        if (!value || !Trim(value.Value).empty()) break;
    }
    return value;
}

Error TTavoMainDoc::WritePeriods(const VarInfo* record, const WriteOptions& options, const PeriodWrite& write,
                                 std::initializer_list<SharedNumber> numbers) {
    WriteOptions each = options;
    each.Range = OrWholeYear(options.Range);
    const TTavoDoc* holder = IsBalance(record) ? TDocArray(*this, each.Range).DocumentThatShows(record) : nullptr;
    if (holder) each.Range = {};

    // Each period rounds its share on its own, so the shares are put right afterwards, from what the periods held
    // before. The holder of a balance takes all of it, and so does a lone period its share.
    const auto [reached, part] = holder ? PeriodShares() : SharesOf(Periods(), each.Range);
    struct Sharing {
        const VariableNode* Variable;
        long double Amount;
        std::vector<long double> Before;
    };
    std::vector<Sharing> sharings;
    for (const SharedNumber& number : numbers) {
        if (reached.size() < 2 || !IsShared(*this, number.Variable) || !number.Amount) continue;
        Sharing sharing{number.Variable, *number.Amount, {}};
        if (number.Added) {
            for (const TTavoDoc* period : reached) {
                const ReadResult<long double> before = period->Script().FormulaBase().GetNumber(number.Variable->Code);
                if (!before) break;
                sharing.Before.push_back(before.Value);
            }
            if (sharing.Before.size() != reached.size()) continue;
        }
        sharings.push_back(std::move(sharing));
    }

    for (TTavoDoc* period : Periods()) {
        const Error error = !holder || period == holder ? write(*period, each) : period->RunProcedure(each.Procedure);
        if (error != Error::None) return error;
    }
    for (const Sharing& sharing : sharings) {
        const Error error = ShareOut(reached, each.Range, part, *sharing.Variable, sharing.Amount, sharing.Before);
        if (error != Error::None) return error;
    }
    return Error::None;
}

Error TTavoMainDoc::SetVarValue(std::string_view name, std::string_view value, const WriteOptions& options) {
    if (!HasPeriods()) return TTavoDoc::SetVarValue(name, value, options);
    const VariableNode* variable = FindVar(name);
    const bool number = variable && variable->Type == VariableType::Number;
    const auto write = [&](TTavoDoc& period, const WriteOptions& each) {
        return period.SetVarValue(name, value, each);
    };
    const std::optional<long double> amount = number ? ReadTypedNumber(value) : std::nullopt;
    return WritePeriods(GetVarAttributes(name), options, write,
                        {{variable, amount}, {number ? TotalOf(name) : nullptr, amount, true}});
}

Error TTavoMainDoc::SetVarValueInParts(std::string_view name, std::string_view value,
                                       std::span<const DecimalReal> parts) {
    const VariableNode* variable = FindVar(name);
    const std::optional<long double> amount = ReadTypedNumber(value);
    if (!HasPeriods() || !IsShared(*this, variable) || !amount || parts.size() != Periods().size()) {
        return SetVarValue(name, value);
    }
    const std::vector<long double> split = SplitAmount(*amount, parts, variable->Decimals);
    for (std::size_t index = 0; index < split.size(); ++index) {
        const Error error = Periods()[index]->SetVarValue(name, FormatFixed(split[index], variable->Decimals));
        if (error != Error::None) return error;
    }
    return Error::None;
}

Error TTavoMainDoc::SetVarValueByKey(const VarKey& key, std::string_view value, const WriteOptions& options) {
    if (!HasPeriods()) return TTavoDoc::SetVarValueByKey(key, value, options);
    const VarInfo* record = FindVarByKey(key);
    const auto write = [&](TTavoDoc& period, const WriteOptions& each) {
        return PeriodWriter(period, each).HasShare() ? period.SetVarValueByKey(key, value, each) : Error::None;
    };
    if (!record) return WritePeriods(nullptr, options, write);
    const std::optional<long double> amount = ReadTypedNumber(value);
    const VariableNode* variable = VariableTable().Link(*record);
    return WritePeriods(record, options, write, {{variable, amount}, {TotalOf(*record, key), amount, true}});
}

Error TTavoMainDoc::SetVarAmount(std::string_view name, std::string_view amount, const WriteOptions& options) {
    if (!HasPeriods()) return TTavoDoc::SetVarAmount(name, amount, options);
    const auto write = [&](TTavoDoc& period, const WriteOptions& each) {
        return period.SetVarAmount(name, amount, each);
    };
    const std::optional<long double> number = ParseAmount(amount);
    return WritePeriods(GetVarAttributes(name), options, write,
                        {{FindVar(name), number, true}, {TotalOf(name), number, true}});
}

Error TTavoMainDoc::SetVarAmountByKey(const VarKey& key, std::string_view amount, const WriteOptions& options) {
    if (!HasPeriods()) return TTavoDoc::SetVarAmountByKey(key, amount, options);
    const VarInfo* record = FindVarByKey(key);
    const auto write = [&](TTavoDoc& period, const WriteOptions& each) {
        return period.SetVarAmountByKey(key, amount, each);
    };
    if (!record) return WritePeriods(nullptr, options, write);
    const std::optional<long double> number = ParseAmount(amount);
    const VariableNode* variable = VariableTable().Link(*record);
    return WritePeriods(record, options, write, {{variable, number, true}, {TotalOf(*record, key), number, true}});
}

Error TTavoMainDoc::RunProcedure(std::string_view name, DateRange range) {
    if (!HasPeriods()) return TTavoDoc::RunProcedure(name, range);
    Error result = Error::None;
    for (TTavoDoc* period : Periods()) {
        if (const Error error = period->RunProcedure(name, OrWholeYear(range)); error != Error::None) result = error;
    }
    return result;
}

Error TTavoMainDoc::AcceptTypedValue(Symbol variable, DateRange range) {
    SetModified();
    if (!HasPeriods()) return Error::None;
    // The typed value comes last, since a municipality derives its rates anew in each period.
    PassOnChanges(range, variable);
    return PassOn(variable, range, true);
}

void TTavoMainDoc::AcceptScriptChanges() {
    if (HasPeriods()) PassOnChanges({});
}

void TTavoMainDoc::PassOnChanges(DateRange range, Symbol except) {
    for (const Symbol code : fMirror.TakeChanges()) {
        // Only a variable that a procedure made up can fail: the periods do not have it.
        if (code != except) static_cast<void>(PassOn(code, range, false));
    }
}

Error TTavoMainDoc::PassOn(Symbol code, DateRange range, bool typed) {
    const ReadResult<std::string> value = GetExactValue(code);
    const VariableNode* variable = Script().FormulaBase().FindVariable(code);
    if (!variable) return value.Index;

    // The one value of a document is shown from its first period, whatever the window's range.
    const VarInfo* const record = RecordOf(variable);
    if (record && record->OneValue) range = {};
    const std::vector<TTavoDoc*> shown = TDocArray(*this, OrWholeYear(range)).Documents();
    range = {shown.front()->Period().Start, shown.back()->Period().End};
    const Error error = WritePeriods(record, {.Range = range}, [&](TTavoDoc& period, const WriteOptions& each) {
        if (!PeriodWriter(period, each).HasShare()) return Error::None;
        if (variable->Entered) return StoreInPeriod(period, code, value.Value, each, typed);
        period.Script().FormulaBase().RestoreState({code});
        return Error::None;
    });
    const bool shared = variable->Entered && IsShared(*this, variable);
    return error == Error::None && shared ? ShareOut(shown, range, 1, *variable, variable->Number) : error;
}

}  // namespace tavolin
