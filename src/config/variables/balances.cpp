// The operations of TVarList that carry closing balances forward.

#include <algorithm>

#include "config/variables/var_list.h"
#include "core/number_text.h"
#include "core/text.h"
#include "script/formula/variable_node.h"

namespace tavolin {
namespace {

/// A balance that has more decimals keeps them all.
constexpr unsigned kCarriedDecimals = 4;

/// The text that the opening balance gets; nothing when the closing one cannot be read.
std::optional<std::string> ReadClosingBalance(BalanceDocument& document, const VarInfo& closing,
                                              const VariableNode& variable) {
    std::string text;
    if (document.ReadValue(closing, text) != Error::None) return std::nullopt;
    if (variable.Type != VariableType::Number) return text;
    const std::optional<long double> amount = TrimNotEmpty(text) ? ParseDecimal(text) : 0.0L;
    if (!amount) return std::nullopt;
    return FormatFixed(*amount, std::max<unsigned>(kCarriedDecimals, variable.Decimals));
}

}  // namespace

bool TVarList::IsNumber(const VarInfo& record) const {
    const VariableNode* variable = Link(record);
    return variable && variable->Type == VariableType::Number;
}

void TVarList::CaptureUltimoValues(BalanceDocument& document) const {
    // Amounts are all read before the first is moved, because closing formulas depend on opening balances.
    std::vector<std::pair<const VarInfo*, std::optional<std::string>>> balances;
    for (const VarInfo& record : Records()) {
        const VariableNode* variable = Link(record);
        if (!record.YearBalance || !record.Principal || record.Key.Blt != KeyBlt::Ultimo || !variable) continue;
        balances.emplace_back(&record,
                              IsNumber(record) ? ReadClosingBalance(document, record, *variable) : std::nullopt);
    }

    for (auto& [closing, text] : balances) {
        VarKey openingKey = closing->Key;
        openingKey.Blt = KeyBlt::Primo;
        const VarInfo* opening = document.FindVarByKey(openingKey);
        if (!opening) continue;
        if (!IsNumber(*closing)) text = ReadClosingBalance(document, *closing, *Link(*closing));
        if (!text || document.WriteValue(*opening, *text) != Error::None) continue;
        if (IsNumber(*closing) && !Link(*closing)->Formula) static_cast<void>(document.WriteValue(*closing, "0"));
    }
}

Error TVarList::ForEach(BalanceDocument& source, BalanceDocument& target) const {
    for (const VarInfo& record : Records()) {
        if (!record.RangeBalance || record.Key.Blt != KeyBlt::Ultimo) continue;
        std::string text;
        if (const Error error = source.ReadValue(record, text); error != Error::None) return error;
        const VarInfo* partner = target.FindVarByKey(record.Key);
        if (!partner) continue;
        if (IsNumber(record)) text = NormalizeDecimalComma(text);
        if (const Error error = target.WriteValue(*partner, text); error != Error::None) return error;
    }
    return Error::None;
}

}  // namespace tavolin
