#include "noteserver/note.h"

#include <cmath>
#include <numeric>

#include "core/decimal_rounding.h"
#include "core/number_text.h"
#include "core/text.h"

namespace tavolin {
namespace {

/// A line counts in the rows as in the document's totals.
long double YearFraction(DateRange period, int year) {
    return CountedFraction(WholeYear(year), period);
}

}  // namespace

std::optional<TDateValue> ParseLineDate(std::string_view text) {
    const TDateValue date = TDateValue::Parse(text);
    const bool sound = text.empty() || (date.Format() == text && date.Year() >= kFirstLineYear);
    return sound ? std::optional(date) : std::nullopt;
}

std::vector<Amount> YearShares(std::span<const AmountLine> lines, int year) {
    std::vector<Amount> shares;
    std::optional<std::size_t> lastRounded;
    // What rounding lost is carried to the next line, with the reach of the amounts that it came from.
    DecimalReal lostByRounding;
    for (const AmountLine& line : lines) {
        const DecimalReal exact =
            AsRead(static_cast<long double>(line.Value)) * AsRead(YearFraction(line.Period, year));
        Amount share = static_cast<Amount>(exact.Value);
        if (share != exact.Value) {
            lastRounded = shares.size();
            share = static_cast<Amount>(RoundAsDecimal(exact + lostByRounding));
            lostByRounding = lostByRounding + exact - AsRead(static_cast<long double>(share));
        }
        shares.push_back(share);
    }
    // Half an øre may have gone the other way in the total.
    if (lastRounded) shares[*lastRounded] += YearTotal(lines, year) - std::reduce(shares.begin(), shares.end());
    return shares;
}

Amount YearTotal(std::span<const AmountLine> lines, int year) {
    // Summed in kroner and rounded by writing two decimals, as the document does, so that half an øre goes the same
    // way.
    DecimalReal kroner;
    for (const AmountLine& line : lines) {
        kroner = kroner + AsRead(DecimalKroner(line.Value)) * AsRead(YearFraction(line.Period, year));
    }
    return std::stoll(ReplaceAll(FormatDecimal(RoundDecimals(kroner, 2), 2), ",", ""));
}

}  // namespace tavolin
