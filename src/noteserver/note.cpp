#include "noteserver/note.h"

#include <numeric>

#include "core/number_text.h"

namespace tavolin {
namespace {

/// The document's own tolerance: a share this close to nothing or to the whole counts as such.
constexpr long double kNegligibleShare = 0.0005L;

/// Rounds as the document does, by writing two decimals.
Amount RoundToOere(double kroner) {
    return ParseAmount(FormatDecimal(kroner, 2)).value();
}

}  // namespace

std::optional<TDateValue> ParseLineDate(std::string_view text) {
    const TDateValue date = TDateValue::Parse(text);
    const bool sound = text.empty() || (date.Format() == text && date.Year() >= kFirstLineYear);
    return sound ? std::optional(date) : std::nullopt;
}

std::vector<Amount> YearShares(std::span<const AmountLine> lines, int year) {
    const DateRange wholeYear{TDateValue::FromParts(year, 1, 1), TDateValue::FromParts(year, 12, 31)};
    std::vector<Amount> shares;
    // The document rounds only the sum, so what one line loses by rounding is carried into the next.
    double unrounded = 0;
    for (const AmountLine& line : lines) {
        const long double fraction = PeriodFraction(wholeYear, line.Period);
        if (fraction <= kNegligibleShare) {
            shares.push_back(0);
        } else if (fraction > 1 - kNegligibleShare) {
            shares.push_back(line.Value);
        } else {
            unrounded += static_cast<double>(ToKroner(line.Value) * fraction);
            shares.push_back(RoundToOere(unrounded));
            unrounded -= ToKroner(shares.back());
        }
    }
    return shares;
}

Amount YearTotal(std::span<const AmountLine> lines, int year) {
    const std::vector<Amount> shares = YearShares(lines, year);
    return std::reduce(shares.begin(), shares.end());
}

}  // namespace tavolin
