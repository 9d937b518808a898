#include <array>
#include <cstdint>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/decimal_amounts.h"
#include "test_engine.h"

namespace tavolin {
namespace {

/// A formula over two amounts of two decimals, and what exact decimal arithmetic gives for it, in units of its own
/// decimals.
struct Reckoning {
    std::string_view Name;
    std::string_view Formula;
    std::uint8_t Decimals;
    std::function<std::int64_t(std::int64_t a, std::int64_t b)> Exact;
};

/// units × numerator / 10^places, to `decimals` more than the two of the amounts, halves away from zero.
std::int64_t Scaled(std::int64_t units, std::int64_t numerator, unsigned places, unsigned decimals) {
    return RoundUnits(units * numerator, places + 2 - decimals);
}

const std::array kReckonings = {
    Reckoning{"Difference", "A - B", 0, [](auto a, auto b) { return RoundUnits(a - b, 2); }},
    Reckoning{"Half", "(A - B) * 0.5", 2, [](auto a, auto b) { return Scaled(a - b, 5, 1, 2); }},
    Reckoning{"Halved", "(A - B) / 2", 2, [](auto a, auto b) { return Scaled(a - b, 5, 1, 2); }},
    Reckoning{"Quarter", "(A - B) * 0.25", 2, [](auto a, auto b) { return Scaled(a - b, 25, 2, 2); }},
    Reckoning{"Share", "(A + B) * 0.375", 2, [](auto a, auto b) { return Scaled(a + b, 375, 3, 2); }},
    Reckoning{"HalfEach", "A * 0.5 - B * 0.5", 2, [](auto a, auto b) { return Scaled(a - b, 5, 1, 2); }},
    Reckoning{"OneAndAHalf", "(A - B) * 1.5", 2, [](auto a, auto b) { return Scaled(a - b, 15, 1, 2); }},
    Reckoning{"Oere", "INT((A - B) * 100)", 0, [](auto a, auto b) { return a - b; }},
    // A millionth of a krone off a half, which a sum of amounts up to 10^11 kroner must not carry onto it.
    Reckoning{"OffAHalf", "A - B + 0.004999", 2, [](auto a, auto b) { return RoundUnits((a - b) * 10000 + 4999, 4); }},
    Reckoning{"OffAHalfBelow", "A - B - 0.004999", 2,
              [](auto a, auto b) { return RoundUnits((a - b) * 10000 - 4999, 4); }},
};

class DecimalSums : public testing::Test {
protected:
    DecimalSums() {
        EXPECT_EQ(fEngine.Build({{"A", "", 2}, {"B", "", 2}, {"Set", "", 0}}), Error::None);
        for (const Reckoning& reckoning : kReckonings) {
            EXPECT_EQ(fEngine.Build({{reckoning.Name, reckoning.Formula, reckoning.Decimals}}), Error::None);
        }
    }

    /// Every formula of the table, and `set` of the difference into a whole-krone field, for the two amounts in øre.
    void Check(std::int64_t a, std::int64_t b) {
        fEngine.Enter("A", DecimalText(a, 2));
        fEngine.Enter("B", DecimalText(b, 2));
        for (const Reckoning& reckoning : kReckonings) {
            const ReadResult<long double> read = fEngine.FormulaBase().GetNumber(SymbolCode(reckoning.Name));
            ASSERT_EQ(read.Value, AmountOf(reckoning.Exact(a, b), reckoning.Decimals))
                << reckoning.Formula << " of " << DecimalText(a, 2) << " and " << DecimalText(b, 2);
        }
        ASSERT_EQ(fEngine.Assign("Set", "A - B"), Error::None);
        ASSERT_EQ(fEngine.FormulaBase().GetNumber(SymbolCode("Set")).Value, AmountOf(RoundUnits(a - b, 2), 0))
            << "set Set = " << DecimalText(a, 2) << " - " << DecimalText(b, 2);
    }

    TestEngine fEngine;
};

TEST_F(DecimalSums, TheRowsOnceReckonedWrongAreExact) {
    EXPECT_EQ(fEngine.Build({{"Wrong", "(A - B) * 0.5", 2}}), Error::None);
    const std::array<std::array<const char*, 4>, 4> rows = {{{"64,88", "63,38", "Difference", "2"},
                                                             {"64,88", "63,38", "Oere", "150"},
                                                             {"67,38", "66,03", "Wrong", "0,68"},
                                                             {"100000,55", "99999,20", "Wrong", "0,68"}}};
    for (const auto& [a, b, name, exact] : rows) {
        fEngine.Enter("A", a);
        fEngine.Enter("B", b);
        EXPECT_EQ(fEngine.Read(name), exact) << name << " of " << a << " and " << b;
    }
}

TEST_F(DecimalSums, AgreeWithExactDecimalArithmeticOverEveryMagnitude) {
    // Amounts from 0,01 to 10^10 kroner of either sign; half of the pairs lie close together, so that their
    // difference is small beside them.
    std::mt19937_64 random(25);
    for (const auto& [a, b] : AmountPairs(random, 2, 1500, 11)) {
        if (HasFatalFailure()) break;
        Check(a, b);
    }
}

TEST(DecimalSumsOfFourDecimals, AgreeWithExactDecimalArithmeticUpTo10To10Kroner) {
    // Balances are carried with four decimals; their sums reach nearly as far as a real holds digits.
    const std::array reckonings = {
        Reckoning{"Whole", "A - B", 0, [](auto a, auto b) { return RoundUnits(a - b, 4); }},
        Reckoning{"Half", "(A - B) * 0.5", 4, [](auto a, auto b) { return RoundUnits((a - b) * 5, 1); }},
        Reckoning{"Halved", "(A - B) / 2", 3, [](auto a, auto b) { return RoundUnits((a - b) * 5, 2); }},
        Reckoning{"Share", "(A + B) * 0.375", 4, [](auto a, auto b) { return RoundUnits((a + b) * 375, 3); }},
        Reckoning{"Units", "INT((A - B) * 10000)", 0, [](auto a, auto b) { return a - b; }},
    };
    TestEngine engine;
    EXPECT_EQ(engine.Build({{"A", "", 4}, {"B", "", 4}}), Error::None);
    for (const Reckoning& reckoning : reckonings) {
        EXPECT_EQ(engine.Build({{reckoning.Name, reckoning.Formula, reckoning.Decimals}}), Error::None);
    }
    std::mt19937_64 random(4);
    for (const auto& [a, b] : AmountPairs(random, 4, 1000, 11)) {
        engine.Enter("A", DecimalText(a, 4));
        engine.Enter("B", DecimalText(b, 4));
        for (const Reckoning& reckoning : reckonings) {
            ASSERT_EQ(engine.FormulaBase().GetNumber(SymbolCode(reckoning.Name)).Value,
                      AmountOf(reckoning.Exact(a, b), reckoning.Decimals))
                << reckoning.Formula << " of " << DecimalText(a, 4) << " and " << DecimalText(b, 4);
        }
    }
}

TEST_F(DecimalSums, IncAndDecAddTheStepAsDecimals) {
    // An amount of one decimal less a step of two, kept at one decimal.
    EXPECT_EQ(fEngine.Build({{"Kept", "", 1}}), Error::None);
    std::mt19937_64 random(2);
    for (const auto& [tenths, step] : NearlyCancellingSteps(random, 500)) {
        fEngine.Enter("Kept", DecimalText(tenths, 1));
        fEngine.Increment(SymbolCode("Kept"), AmountOf(step, 2));
        ASSERT_EQ(fEngine.FormulaBase().GetNumber(SymbolCode("Kept")).Value,
                  AmountOf(RoundUnits(tenths * 10 + step, 1), 1))
            << DecimalText(tenths, 1) << " + " << DecimalText(step, 2);
    }
}

TEST(DecimalSum, OfAsManyAmountsAsAFormulaHoldsRoundsToTheKroneThatExactArithmeticGives) {
    // A formula holds 4096 bytes, and a name takes four.
    constexpr int kTerms = 800;
    std::string formula;
    TestEngine engine;
    for (int i = 0; i < kTerms; ++i) {
        const std::string name = "X" + std::to_string(i);
        EXPECT_EQ(engine.Build({{name, "", 2}}), Error::None);
        formula += (i == 0 ? "" : "+") + name;
    }
    EXPECT_EQ(engine.Build({{"Total", formula, 0}}), Error::None);
    std::mt19937_64 random(1000);
    for (int round = 0; round < 40 && !testing::Test::HasFatalFailure(); ++round) {
        const std::vector<std::int64_t> amounts = AmountsNearAHalf(random, kTerms, round - 20);
        for (int i = 0; i < kTerms; ++i) engine.Enter("X" + std::to_string(i), DecimalText(amounts[i], 2));
        const std::int64_t exact = std::accumulate(amounts.begin(), amounts.end(), std::int64_t{0});
        ASSERT_EQ(engine.FormulaBase().GetNumber(SymbolCode("Total")).Value, AmountOf(RoundUnits(exact, 2), 0))
            << "a total of " << DecimalText(exact, 2);
    }
}

}  // namespace
}  // namespace tavolin
