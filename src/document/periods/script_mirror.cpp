#include "document/periods/script_mirror.h"

#include <utility>

#include "document/document.h"
#include "document/periods/doc_array.h"
#include "document/script_names.h"
#include "document/shares.h"
#include "script/document/document_api.h"

namespace tavolin {
namespace {

/// Each script has dates of its own.
bool IsPeriodDate(Symbol code) {
    static const Symbol start = SymbolCode(script_names::kStartDate);
    static const Symbol end = SymbolCode(script_names::kEndDate);
    return code == start || code == end;
}

/// The value of a variable that is not entered is only a formula's last result. A number is held, and a total of the
/// periods rounded, at the variable's decimals as the real nearest to its decimal number, so that equal amounts are
/// equal reals.
bool Differ(const VariableState& a, const VariableState& b) {
    return a.Entered != b.Entered || (a.Entered && (a.Number != b.Number || a.Text != b.Text));
}

/// What stands for the periods' values in the whole year.
VariableState WholeYearState(const TDocArray& year, const VariableNode& variable) {
    const Symbol code = variable.Code;
    VariableState first{code};
    for (const TTavoDoc* period : year.Owner().Periods()) {
        const VariableState state = period->Script().FormulaBase().GetState(code);
        if (!state.Entered) continue;
        first = state;
        if (variable.Type == VariableType::Number || !state.Text.empty()) break;
    }
    const VarInfo* const record = year.Owner().RecordOf(&variable);
    if (!first.Entered || variable.Type != VariableType::Number || !record) return first;

    if (const TTavoDoc* holder = year.DocumentThatShows(record)) {
        return holder->Script().FormulaBase().GetState(code);
    }
    const ReadResult<long double> sum = TotalOver(year.Owner().Periods(), code);
    return sum ? VariableState{code, true, sum.Value} : first;
}

}  // namespace

void ScriptMirror::FollowPeriods() {
    EFormulaBase& own = fDocument.Script().FormulaBase();
    const TDocArray year(fDocument, WholeYear(fDocument.Year()));
    bool changed = false;
    fKnown = own.GetStates();
    for (const VariableState& state : fKnown) {
        const bool inPeriods = fDocument.Periods().front()->Script().FormulaBase().FindVariable(state.Code);
        if (!inPeriods || IsPeriodDate(state.Code)) continue;
        const VariableState wanted = WholeYearState(year, *own.FindVariable(state.Code));
        if (!Differ(state, wanted)) continue;
        own.RestoreState(wanted);
        changed = true;
    }
    if (!changed) return;
    fKnown = own.GetStates();

    // A select may drop a value that was typed over a formula. That is no change to pass on here: the periods can
    // differ in what the select follows, and one of them may still have a use for the value.
    fDocument.Script().EvaluateSelects();
    fKnown = own.GetStates();
}

std::vector<Symbol> ScriptMirror::TakeChanges() {
    const std::vector<VariableState> former = std::exchange(fKnown, fDocument.Script().FormulaBase().GetStates());
    std::vector<Symbol> changes;
    for (std::size_t i = 0; i < former.size(); ++i) {
        if (Differ(former[i], fKnown[i]) && !IsPeriodDate(former[i].Code)) changes.push_back(former[i].Code);
    }
    return changes;
}

}  // namespace tavolin
