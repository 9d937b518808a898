#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/date_value.h"
#include "support/decimal_amounts.h"
#include "test_engine.h"

// Truths, comparisons and whole numbers taken from a calculated amount X = A - B - C, where C cancels A - B but for a
// few units or a few kroner: X is then small beside the amounts, and its real lies some way off its decimal.

namespace tavolin {
namespace {

/// X in units of the amounts' decimals, for amounts A and B and `scale` units to the krone.
using Pick = std::function<std::int64_t(std::mt19937_64& random, std::int64_t scale)>;

/// What exact decimal arithmetic gives, written as the engine writes it, for X of `units`.
using Exact = std::function<std::string(std::int64_t units, std::int64_t scale)>;

struct Road {
    std::string_view Name;
    std::string_view Formula;
    std::uint8_t Decimals;
    Pick Units;
    Exact Result;
};

std::int64_t Sign(std::mt19937_64& random) {
    return random() % 2 == 0 ? 1 : -1;
}

/// Zero for half of the pairs, else one to three units either side of it.
std::int64_t NearZero(std::mt19937_64& random, std::int64_t /*scale*/) {
    return random() % 2 == 0 ? 0 : Sign(random) * static_cast<std::int64_t>(1 + random() % 3);
}

/// A whole number of kroner from `low` to `high`, for half of the pairs exactly, else a unit below the next one or
/// anywhere between.
Pick NearWhole(int low, int high) {
    return [=](std::mt19937_64& random, std::int64_t scale) {
        const std::int64_t kroner = low + static_cast<std::int64_t>(random() % static_cast<unsigned>(high - low + 1));
        const std::int64_t rest = random() % 2 == 0 ? 0 : random() % 2 == 0 ? scale - 1 : random() % scale;
        return kroner * scale + rest;
    };
}

/// A unit below `tenThousandths` of a krone, on it or a unit past it, either side of zero.
Pick NearBound(std::int64_t tenThousandths) {
    return [=](std::mt19937_64& random, std::int64_t scale) {
        const std::int64_t bound = tenThousandths * scale / 10000;
        return Sign(random) * (bound - 1 + static_cast<std::int64_t>(random() % 3));
    };
}

std::int64_t FloorKroner(std::int64_t units, std::int64_t scale) {
    return units >= 0 ? units / scale : -((-units + scale - 1) / scale);
}

std::string TwoDigits(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string Truth(bool holds) {
    return holds ? "1" : "0";
}

std::string IsZero(std::int64_t units, std::int64_t /*scale*/) {
    return Truth(units == 0);
}

std::string IsNotZero(std::int64_t units, std::int64_t /*scale*/) {
    return Truth(units != 0);
}

Exact Always(std::string result) {
    return [=](std::int64_t, std::int64_t) { return result; };
}

/// d = X, compared with the tolerance of 0,0005 as the decimals read.
Exact Comparing(std::function<bool(std::int64_t difference, std::int64_t tolerance)> holds) {
    return [=](std::int64_t units, std::int64_t scale) { return Truth(holds(units, 5 * scale / 10000)); };
}

const std::array kTruths = {
    Road{"Not", "NOT (A - B - C)", 0, NearZero, IsZero},
    Road{"Numvalg", "NUMVALG(A - B - C, 1, 0)", 0, NearZero, IsNotZero},
    Road{"NumvalgOfSum", "NUMVALG(A - (B + C), 1, 0)", 0, NearZero, IsNotZero},
    Road{"Strvalg", R"(STRVALG(A - B - C, "ja", "nej"))", 0, NearZero,
         [](std::int64_t units, std::int64_t) { return units != 0 ? "ja" : "nej"; }},
    Road{"And", "(A - B - C) AND 1", 0, NearZero, IsNotZero},
    Road{"AndDecided", "1 AND (A - B - C)", 0, NearZero, IsNotZero},
    Road{"Or", "(A - B - C) OR 0", 0, NearZero, IsNotZero},
    Road{"OrDecided", "0 OR (A - B - C)", 0, NearZero, IsNotZero},
    // C2 holds A - B at the amounts' decimals, so that the difference is always nothing.
    Road{"NotStored", "NOT (A - B - C2)", 0, NearZero, Always("1")},
    Road{"NumvalgStored", "NUMVALG(A - B - C2, 1, 0)", 0, NearZero, Always("0")},
    Road{"AndStored", "(A - B - C2) AND 1", 0, NearZero, Always("0")},
};

const std::array kWholeNumbers = {
    Road{"Date", "DATE(2023, A - B - C - 15, A - B - C - 3)", 0, NearWhole(16, 27),
         [](std::int64_t units, std::int64_t scale) {
             const std::int64_t kroner = FloorKroner(units, scale);
             return TwoDigits(kroner - 3) + "." + TwoDigits(kroner - 15) + ".2023";
         }},
    Road{"Incdate", R"(INCDATE("01.01.2023", A - B - C))", 0, NearWhole(-40, 40),
         [](std::int64_t units, std::int64_t scale) {
             const std::int64_t day = TDateValue::Parse("01.01.2023").DayNumber() + FloorKroner(units, scale);
             return TDateValue(static_cast<std::int32_t>(day)).Format();
         }},
    // The only entry is "101;Aarhus;24.95".
    Road{"Field", R"(LISTVALNUM("Rates", "101", 1, A - B - C, -1))", 2, NearWhole(0, 3),
         [](std::int64_t units, std::int64_t scale) {
             const std::array<std::string, 4> fields = {"-1,00", "101,00", "-1,00", "24,95"};
             return fields.at(static_cast<std::size_t>(FloorKroner(units, scale)));
         }},
    Road{"KeyField", R"(LISTVALNUM("Rates", "Aarhus", A - B - C + 1, 3, -1))", 2, NearWhole(0, 3),
         [](std::int64_t units, std::int64_t scale) { return FloorKroner(units, scale) == 1 ? "24,95" : "-1,00"; }},
};

/// A divisor below 1 fails MOD, whatever it leaves.
const Road kModulo{"Modulo", "10 MOD (A - B - C)", 2, NearBound(10000), [](std::int64_t units, std::int64_t scale) {
                       if (std::llabs(units) < scale) return std::string("error 10");
                       return DecimalText(RoundShare((10 * scale) % units, 100, scale), 2);
                   }};

/// The tolerance lies at 0,0005, which only amounts of more than three decimals can reach.
const std::array kTolerances = {
    kModulo,
    Road{"Quotient", "1 / (A - B - C)", 0, NearBound(5),
         [](std::int64_t units, std::int64_t scale) {
             if (std::llabs(units) < 5 * scale / 10000) return std::string("error 10");
             return std::to_string(RoundShare(units < 0 ? -scale : scale, 1, std::llabs(units)));
         }},
    Road{"Equal", "A - B = C", 0, NearBound(5),
         Comparing([](auto d, auto tolerance) { return std::llabs(d) < tolerance; })},
    Road{"NotEqual", "A - B <> C", 0, NearBound(5),
         Comparing([](auto d, auto tolerance) { return std::llabs(d) >= tolerance; })},
    Road{"Less", "A - B < C", 0, NearBound(5), Comparing([](auto d, auto tolerance) { return -d >= tolerance; })},
    Road{"Greater", "A - B > C", 0, NearBound(5), Comparing([](auto d, auto tolerance) { return d >= tolerance; })},
    Road{"LessOrEqual", "A - B <= C", 0, NearBound(5), Comparing([](auto d, auto tolerance) { return d < tolerance; })},
    Road{"GreaterOrEqual", "A - B >= C", 0, NearBound(5),
         Comparing([](auto d, auto tolerance) { return -d < tolerance; })},
};

struct Tally {
    int Rows = 0;
    int Wrong = 0;
    std::string First;
};

/// Runs each road for random pairs of amounts from 0,01 to 10^10 kroner of either sign, of which half lie close
/// together, and expects no row that exact decimal arithmetic reckons otherwise.
void Travel(unsigned decimals, std::span<const Road> roads, std::uint64_t seed) {
    constexpr int kPairsEach = 400;
    const auto places = static_cast<std::uint8_t>(decimals);
    TestEngine engine;
    EXPECT_EQ(engine.Build({{"A", "", places}, {"B", "", places}, {"C", "", places}, {"C2", "A - B", places}}),
              Error::None);
    for (const Road& road : roads) {
        EXPECT_EQ(engine.Build({{road.Name, road.Formula, road.Decimals}}), Error::None) << road.Formula;
    }
    std::vector<Tally> tallies(roads.size());
    std::mt19937_64 random(seed);
    const std::int64_t scale = PowerOfTen(decimals);
    for (const auto& [a, b] : AmountPairs(random, decimals, kPairsEach, 11)) {
        engine.Enter("A", DecimalText(a, decimals));
        engine.Enter("B", DecimalText(b, decimals));
        for (std::size_t i = 0; i < roads.size(); ++i) {
            const std::int64_t units = roads[i].Units(random, scale);
            const std::string c = DecimalText(a - b - units, decimals);
            engine.Enter("C", c);
            const std::string read = engine.Read(roads[i].Name);
            const std::string exact = roads[i].Result(units, scale);
            Tally& tally = tallies[i];
            ++tally.Rows;
            if (read != exact && tally.Wrong++ == 0) {
                std::ostringstream example;
                example << "A " << DecimalText(a, decimals) << ", B " << DecimalText(b, decimals) << ", C " << c
                        << " gives " << read << " for " << exact;
                tally.First = example.str();
            }
        }
    }
    for (std::size_t i = 0; i < roads.size(); ++i) {
        EXPECT_EQ(tallies[i].Wrong, 0) << roads[i].Formula << " at " << decimals << " decimals: wrong in "
                                       << tallies[i].Wrong << " of " << tallies[i].Rows << " rows, first "
                                       << tallies[i].First;
    }
}

TEST(DecimalTruths, OfAmountsOfTwoDecimalsAreTheExactOnes) {
    Travel(2, kTruths, 30);
}

TEST(DecimalTruths, OfAmountsOfFourDecimalsAreTheExactOnes) {
    Travel(4, kTruths, 31);
}

TEST(DecimalWholeNumbers, OfAmountsOfTwoDecimalsAreTheExactOnes) {
    Travel(2, kWholeNumbers, 32);
    Travel(2, std::span(&kModulo, 1), 33);
}

TEST(DecimalWholeNumbers, OfAmountsOfFourDecimalsAreTheExactOnes) {
    Travel(4, kWholeNumbers, 34);
}

TEST(DecimalComparisons, DecideTheToleranceAsTheDecimalsRead) {
    Travel(4, kTolerances, 35);
}

TEST(DecimalTruths, TheRowsOnceReckonedWrongAreExact) {
    TestEngine engine{{"A", "", 2}, {"B", "", 2}, {"C", "", 2}};
    const std::array<std::array<const char*, 5>, 4> rows = {{
        {"0,05", "0,01", "0,04", "NUMVALG(A - (B + C), 1, 0)", "0"},
        {"0", "0", "0", "DATE(2023, 1, 1.05 * 100 - 99)", "06.01.2023"},
        {"1000000,01", "1000000", "0", R"(INCDATE("01.01.2023", (A - B) * 100))", "02.01.2023"},
        {"10000000000,1", "10000000000", "0", R"(LISTVALNUM("Rates", "101", 1, (A - B) * 10, 0))", "101"},
    }};
    for (const auto& [a, b, c, formula, exact] : rows) {
        engine.Enter("A", a);
        engine.Enter("B", b);
        engine.Enter("C", c);
        EXPECT_EQ(engine.Result(formula), exact) << formula << " of " << a << ", " << b << " and " << c;
    }
}

}  // namespace
}  // namespace tavolin
