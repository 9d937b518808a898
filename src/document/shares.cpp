#include "document/shares.h"

#include <algorithm>
#include <cmath>

#include "core/decimal_rounding.h"
#include "core/number_text.h"
#include "core/text.h"

namespace tavolin {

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
    const long double target = RoundAsDecimal(whole * scale);

    // A share is calculated from amounts as large as the largest of them and may be off by a hair of that, so that a
    // share that is whole but for it counts as whole, and two remainders that differ by no more are a tie.
    long double largest = std::abs(target);
    for (const long double share : shares) largest = std::max(largest, std::abs(share * scale));
    const long double hair = HairOf(largest);

    std::vector<long double> units(shares.size());
    std::vector<long double> lost(shares.size());
    long double missing = target;
    for (std::size_t part = 0; part < shares.size(); ++part) {
        const long double exact = shares[part] * scale;
        units[part] = TruncateAsDecimal(exact, hair);
        lost[part] = FractionAsDecimal(exact, hair);
        missing -= units[part];
    }

    // A unit that is missing goes to the part that lost the most toward its sign; a unit too many, which only
    // shares of both signs can leave, comes from the part that lost the most the other way. Units beyond one for each
    // part go to all of them alike.
    if (missing != 0 && !shares.empty()) {
        const long double step = missing > 0 ? 1 : -1;
        const auto count = static_cast<long double>(shares.size());
        const long double beyondRounds = std::fmod(std::fabs(missing), count);
        const long double rounds = (std::fabs(missing) - beyondRounds) / count;
        std::vector<bool> served(shares.size());
        for (long double left = beyondRounds; left > 0; --left) {
            std::size_t chosen = shares.size();
            for (std::size_t part = 0; part < shares.size(); ++part) {
                if (served[part]) continue;
                if (chosen == shares.size() || lost[part] * step >= lost[chosen] * step - hair) chosen = part;
            }
            served[chosen] = true;
        }
        for (std::size_t part = 0; part < shares.size(); ++part) units[part] += step * (rounds + served[part]);
    }

    std::vector<long double> split(shares.size());
    std::ranges::transform(units, split.begin(), [scale](long double count) { return count / scale; });
    return split;
}

}  // namespace tavolin
