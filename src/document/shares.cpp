#include "document/shares.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_text.h"
#include "core/text.h"
#include "script/formula/rounding.h"

namespace tavolin {

DateRange WholeYear(int year) {
    return {TDateValue::FromParts(year, 1, 1), TDateValue::FromParts(year, 12, 31)};
}

std::optional<long double> ParseAmount(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    const std::string number = NormalizeDecimalComma(text);
    const std::size_t length = NumericPrefixLength(number);
    if (number[length] == ',') return std::nullopt;
    return ParseDecimal(std::string_view(number).substr(0, length));
}

std::vector<long double> SplitAmount(long double whole, std::span<const long double> shares, unsigned decimals) {
    const long double scale = std::pow(10.0L, decimals);
    const long double target = std::round(RoundDecimals(whole, decimals) * scale);

    // Reals a few units of their last place apart stand for the same decimal, so that a share that is whole but for
    // that counts as whole, and two remainders that differ by no more are a tie.
    long double largest = std::abs(target);
    for (const long double share : shares) largest = std::max(largest, std::abs(share * scale));
    const long double hair = largest * 64 * std::numeric_limits<long double>::epsilon();

    std::vector<long double> units(shares.size());
    std::vector<long double> lost(shares.size());
    long double missing = target;
    for (std::size_t part = 0; part < shares.size(); ++part) {
        const long double exact = shares[part] * scale;
        long double cut = std::trunc(exact);
        if (std::abs(exact - cut) >= 1 - hair) cut += exact < 0 ? -1 : 1;
        units[part] = cut;
        lost[part] = std::abs(exact - cut) <= hair ? 0 : exact - cut;
        missing -= cut;
    }

    // A unit that is missing goes to the part that lost the most toward its sign; a unit too many, which only
    // shares of both signs can leave, comes from the part that lost the most the other way.
    std::vector<bool> served(shares.size());
    std::size_t servedCount = 0;
    while (missing != 0 && !shares.empty()) {
        const long double step = missing > 0 ? 1 : -1;
        if (servedCount == shares.size()) {
            served.assign(shares.size(), false);
            servedCount = 0;
        }
        std::size_t chosen = shares.size();
        for (std::size_t part = 0; part < shares.size(); ++part) {
            if (served[part]) continue;
            if (chosen == shares.size() || lost[part] * step >= lost[chosen] * step - hair) chosen = part;
        }
        units[chosen] += step;
        served[chosen] = true;
        ++servedCount;
        missing -= step;
    }

    std::vector<long double> split(shares.size());
    std::ranges::transform(units, split.begin(), [scale](long double count) { return count / scale; });
    return split;
}

}  // namespace tavolin
