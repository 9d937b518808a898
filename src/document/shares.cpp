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

std::vector<long double> SplitAmount(long double whole, std::span<const DecimalReal> shares, unsigned decimals) {
    const long double scale = std::pow(10.0L, decimals);
    // A whole read from a text, or the product of one with a share of days, lies within a hair of its own size.
    const long double target = RoundAsDecimal(whole * scale);

    // A share may be off its decimal by its hair, which for the rest of amounts that nearly cancel is that of the
    // amounts: a share that is whole but for the largest hair counts as whole, and two remainders that differ by no
    // more are a tie.
    long double hair = HairOf(std::fabs(target));
    std::vector<long double> exact(shares.size());
    for (std::size_t part = 0; part < shares.size(); ++part) {
        const DecimalReal scaled = shares[part] * DecimalReal{scale};
        exact[part] = scaled.Value;
        hair = std::max(hair, HairOf(scaled));
    }

    std::vector<long double> units(shares.size());
    std::vector<long double> lost(shares.size());
    // A count of whole units, which a real holds exactly.
    long double missing = target;
    for (std::size_t part = 0; part < shares.size(); ++part) {
        units[part] = TruncateAsDecimal(exact[part], hair);
        lost[part] = FractionAsDecimal(exact[part], hair);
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
