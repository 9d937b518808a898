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

bool IsNumber(const VarInfo& record) {
    return record.Link && record.Link->Type == VariableType::Number;
}

bool IsClosingYearBalance(const VarInfo& record) {
    return record.YearBalance && record.Principal && record.Key.Blt == KeyBlt::Ultimo && record.Link;
}

/// The text that the opening balance gets; nothing when the closing one cannot be read.
std::optional<std::string> ReadClosingBalance(BalanceDocument& document, const VarInfo& closing) {
    std::string text;
    if (document.ReadValue(closing, text) != Error::None) return std::nullopt;
    if (!IsNumber(closing)) return text;
    const std::optional<long double> amount = TrimNotEmpty(text) ? ParseDecimal(text) : 0.0L;
    if (!amount) return std::nullopt;
    return FormatFixed(*amount, std::max<unsigned>(kCarriedDecimals, closing.Link->Decimals));
}

}  // namespace

void TVarList::CaptureUltimoValues(BalanceDocument& document) const {
    // Amounts are all read before the first is moved, because closing formulas depend on opening balances.
    std::vector<std::pair<const VarInfo*, std::optional<std::string>>> balances;
    for (const VarInfo& record : fRecords) {
        if (!IsClosingYearBalance(record)) continue;
        balances.emplace_back(&record, IsNumber(record) ? ReadClosingBalance(document, record) : std::nullopt);
    }

    for (auto& [closing, text] : balances) {
        VarKey openingKey = closing->Key;
        openingKey.Blt = KeyBlt::Primo;
        const VarInfo* opening = document.FindVarByKey(openingKey);
        if (!opening) continue;
        if (!IsNumber(*closing)) text = ReadClosingBalance(document, *closing);
        if (!text || document.WriteValue(*opening, *text) != Error::None) continue;
        if (IsNumber(*closing) && !closing->Link->Formula) static_cast<void>(document.WriteValue(*closing, "0"));
    }
}

Error TVarList::ForEach(BalanceDocument& source, BalanceDocument& target) const {
    for (const VarInfo& record : fRecords) {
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
