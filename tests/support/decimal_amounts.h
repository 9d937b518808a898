#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// Exact decimal arithmetic in integers, against which the rounding of reals is checked.

namespace tavolin {

inline std::int64_t PowerOfTen(unsigned exponent) {
    std::int64_t power = 1;
    while (exponent-- != 0) power *= 10;
    return power;
}

/// The real that the text of units / 10^decimals reads as.
inline long double AmountOf(std::int64_t units, unsigned decimals) {
    return static_cast<long double>(units) / static_cast<long double>(PowerOfTen(decimals));
}

/// units / 10^places, halves away from zero.
inline std::int64_t RoundUnits(std::int64_t units, unsigned places) {
    const std::int64_t power = PowerOfTen(places);
    const std::int64_t magnitude = (std::llabs(units) + power / 2) / power;
    return units < 0 ? -magnitude : magnitude;
}

/// units × part / whole, halves away from zero; `whole` is more than 0.
inline std::int64_t RoundShare(std::int64_t units, std::int64_t part, std::int64_t whole) {
    const __int128 twice = static_cast<__int128>(std::llabs(units)) * part * 2;
    const auto magnitude = static_cast<std::int64_t>((twice + whole) / (2 * whole));
    return units < 0 ? -magnitude : magnitude;
}

/// The text of units / 10^decimals, such as "-0,05", without grouping.
inline std::string DecimalText(std::int64_t units, unsigned decimals) {
    std::string digits = std::to_string(std::llabs(units));
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - decimals, ",");
    return (units < 0 ? "-" : "") + digits;
}

/// Calls `check(units)` for every amount from -`count` units to `count`, and for a tenth as many from 10^17 units
/// on, which have 18 significant digits. The first fatal failure ends the walk.
template <typename Check>
void ForEveryAmount(std::int64_t count, Check check) {
    constexpr std::int64_t kLarge = 100'000'000'000'000'000;
    const auto walk = [&](std::int64_t from, std::int64_t to) {
        for (std::int64_t units = from; units <= to && !testing::Test::HasFatalFailure(); ++units) check(units);
    };
    walk(-count, count);
    walk(kLarge, kLarge + count / 10);
}

/// `each` pairs of amounts of `decimals` decimals, in units of the last, for every number of digits from one unit to
/// `kronerDigits` digits of whole kroner (below 10^10 kroner by default), of either sign. In half of the pairs the
/// second lies close to the first, so that their difference is small beside them, as it is when amounts nearly cancel.
inline std::vector<std::pair<std::int64_t, std::int64_t>> AmountPairs(std::mt19937_64& random, unsigned decimals,
                                                                      int each, unsigned kronerDigits = 10) {
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
    const auto sign = [&] { return random() % 2 == 0 ? 1 : -1; };
    for (unsigned digits = 1; digits <= decimals + kronerDigits; ++digits) {
        const std::int64_t from = PowerOfTen(digits - 1);
        for (int pair = 0; pair < each; ++pair) {
            const std::int64_t a = sign() * (from + static_cast<std::int64_t>(random() % (9 * from)));
            const std::int64_t apart = PowerOfTen(static_cast<unsigned>(random() % (digits + 1)));
            const std::int64_t b = pair % 2 == 0 ? a - sign() * static_cast<std::int64_t>(random() % apart)
                                                 : sign() * static_cast<std::int64_t>(random() % (10 * from));
            pairs.emplace_back(a, b);
        }
    }
    return pairs;
}

/// `count` amounts in øre of every size up to 10^10 kroner and of either sign, mostly cancelling, of which the last
/// leaves the total a hundredth off a half, on it or a hundredth past it, `kroner` from 0.
inline std::vector<std::int64_t> AmountsNearAHalf(std::mt19937_64& random, int count, std::int64_t kroner) {
    std::vector<std::int64_t> amounts;
    std::int64_t total = 0;
    for (int i = 0; i + 1 < count; ++i) {
        const std::int64_t size = PowerOfTen(1 + static_cast<unsigned>(random() % 12));
        amounts.push_back(static_cast<std::int64_t>(random() % size) * (random() % 2 == 0 ? 1 : -1));
        total += amounts.back();
    }
    amounts.push_back(-total + 100 * kroner + 49 + static_cast<std::int64_t>(random() % 3));
    return amounts;
}

/// `each` pairs of amounts in øre, drawn as by `AmountPairs`, whose sums lie on a half, a hundredth below it or a
/// hundredth past it, where the rounding of a binary real goes astray. In half of them the amounts nearly cancel.
inline std::vector<std::pair<std::int64_t, std::int64_t>> PairsNearAHalf(std::mt19937_64& random, int each) {
    auto pairs = AmountPairs(random, 2, each);
    for (auto& [a, b] : pairs) {
        b = -b;
        const std::int64_t sum = a + b;
        const std::int64_t sign = sum < 0 ? -1 : 1;
        b += sum - sum % 100 + sign * (49 + static_cast<std::int64_t>(random() % 3)) - sum;
    }
    return pairs;
}

/// `each` pairs for every number of digits from 2 to 13: an amount of that many digits, starting with 1, and one of a
/// decimal more that takes it away but for less than 2000 units, each in units of its own last decimal.
inline std::vector<std::pair<std::int64_t, std::int64_t>> NearlyCancellingSteps(std::mt19937_64& random, int each) {
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
    for (unsigned digits = 1; digits <= 12; ++digits) {
        for (int pair = 0; pair < each; ++pair) {
            const auto held = PowerOfTen(digits) + static_cast<std::int64_t>(random() % PowerOfTen(digits));
            pairs.emplace_back(held, -(held * 10 - static_cast<std::int64_t>(random() % 2000)));
        }
    }
    return pairs;
}

/// An amount of `decimals` from 0,01 to 10^10 kroner, of either sign, in units of its decimals.
inline std::int64_t RandomAmount(std::mt19937_64& random, unsigned decimals) {
    const std::int64_t least = PowerOfTen(decimals - 2);
    const auto units = least + static_cast<std::int64_t>(random() % PowerOfTen(decimals - 2 + random() % 13));
    return random() % 2 == 0 ? units : -units;
}

/// x + y against z, in units of `Decimals`.
struct Reckoned {
    unsigned Decimals;
    std::int64_t X, Y, Z;

    std::int64_t Difference() const { return X + Y - Z; }
};

/// `count` reckonings of two and four decimals. Half of the sums cancel to a few units, and half of the z are the
/// sum exactly; the others lie a few units off it.
inline std::vector<Reckoned> RandomReckonings(std::mt19937_64& random, int count) {
    std::vector<Reckoned> reckonings;
    for (int pair = 0; pair < count; ++pair) {
        const unsigned decimals = pair % 8 < 4 ? 2 : 4;
        const std::int64_t x = RandomAmount(random, decimals);
        const bool cancelling = pair % 2 == 0;
        const std::int64_t y = cancelling ? -x + static_cast<std::int64_t>(random() % PowerOfTen(random() % 4))
                                          : RandomAmount(random, decimals);
        const std::int64_t off = 1 + static_cast<std::int64_t>(random() % PowerOfTen(random() % 4));
        const bool equal = pair % 4 < 2;
        reckonings.push_back({decimals, x, y, x + y + (equal ? 0 : random() % 2 == 0 ? off : -off)});
    }
    return reckonings;
}

}  // namespace tavolin
