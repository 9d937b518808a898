#include "document/year_change/note_transfer.h"

#include "config/variables/var_list.h"
#include "core/text.h"
#include "document/document.h"
#include "document/document_notes.h"
#include "document/shares.h"

namespace tavolin {
namespace {

using note_api::YearChangeMode;

struct BalancePair {
    const VarInfo* Closing;
    const VarInfo* Opening;
};

std::optional<BalancePair> FindBalancePair(const TVarList& table, const VarInfo* record) {
    if (!record || !record->YearBalance) return std::nullopt;
    const bool closing = record->Key.Blt == KeyBlt::Ultimo;
    if (!closing && record->Key.Blt != KeyBlt::Primo) return std::nullopt;

    VarKey key = record->Key;
    key.Blt = closing ? KeyBlt::Primo : KeyBlt::Ultimo;
    const VarInfo* partner = table.FindByKey(key);
    if (!partner) return std::nullopt;
    return closing ? BalancePair{record, partner} : BalancePair{partner, record};
}

YearChangeMode ModeOf(const TVarList& table, const VarInfo* record, const std::optional<BalancePair>& pair,
                      SaveFlags flags) {
    const bool allValues = flags & kSaveAllValues;
    const bool balances = flags & kSaveOpeningBalances;
    if (allValues && !balances) return YearChangeMode::ValueCarried;
    if (record && record->BaseData) return YearChangeMode::ValueAlwaysCarried;
    if (!balances) return YearChangeMode::ValueDropped;
    if (!pair) return allValues ? YearChangeMode::ValueCarriedWithBalances : YearChangeMode::ValueDroppedWithBalances;

    const VariableNode& closing = *table.Link(*pair->Closing);
    return closing.Type == VariableType::Number && closing.Formula ? YearChangeMode::ComputedClosingBalance
                                                                   : YearChangeMode::ClosingBalance;
}

}  // namespace

void TransferNotes(TTavoDoc& document, const YearChange& change) {
    TNoteHandler* notes = document.RunningNotes();
    if (!notes) return;

    const TVarList& table = document.VariableTable();
    std::vector<std::string> pending = document.Notes().Names();
    for (const std::string& entry : pending) {
        if (entry.empty()) continue;
        // The note's own spelling of the name need not be the table's.
        const VarInfo* linked = document.GetVarAttributes(entry);
        const VarInfo* record = linked ? table.FindByName(linked->Name) : nullptr;
        const auto pair = change.Flags & kSaveOpeningBalances ? FindBalancePair(table, record) : std::nullopt;
        const std::string name(pair ? pair->Closing->Name : entry);
        const std::string_view openingName = pair ? pair->Opening->Name : "";

        const auto value = static_cast<double>(ParseAmount(document.GetExactValue(SymbolCode(name)).Value).value_or(0));
        notes->AarskiftNoter(ModeOf(table, record, pair, change.Flags), name, openingName, value, change.To);
        ClearListValue(pending, name);
        if (pair) ClearListValue(pending, openingName);
    }
}

}  // namespace tavolin
