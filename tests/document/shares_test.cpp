#include "document/shares.h"

#include <cmath>
#include <cstdint>
#include <numeric>

#include <gmock/gmock.h>

#include "core/decimal_rounding.h"

namespace tavolin {
namespace {

/// Periods by their days inside a range of `Range` days.
struct Layout {
    const char* Name;
    std::vector<std::int64_t> Days;
    std::int64_t Range;
};

std::int64_t Sign(std::int64_t value) {
    return (value > 0) - (value < 0);
}

/// Shares as a product of an amount and a share of days is: within a hair of its own size.
std::vector<DecimalReal> Read(const std::vector<long double>& shares) {
    std::vector<DecimalReal> read;
    for (const long double share : shares) read.push_back(AsRead(share));
    return read;
}

/// Each amount in units of its last decimal, shared by days as the periods of a calculation are, is checked against
/// the exact fractions: the parts add up to the rounded whole, each is its exact share cut toward zero or one unit
/// more with the amount's sign, and the units go to the largest remainders, the later period first on a tie.
TEST(SplitAmount, SharesByDaysAsExactArithmeticDoes) {
    const Layout layouts[] = {
        {"twelve months", {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}, 365},
        {"three equal", {100, 100, 100}, 300},
        {"unequal thirds", {120, 123, 122}, 365},
        {"a day and the rest", {1, 365}, 366},
        {"quarters of a range half outside", {91, 91}, 366},
        {"one period", {366}, 366},
    };
    const std::int64_t units[] = {0,   1,   2,    3,    5,     7,      11,      12,        99,         100,
                                  101, 365, 1000, 4999, 12345, 100000, 1234567, 987654321, 1000000007, 314159265358};
    for (const Layout& layout : layouts) {
        const std::int64_t inside = std::accumulate(layout.Days.begin(), layout.Days.end(), std::int64_t{0});
        for (unsigned decimals = 0; decimals <= 3; ++decimals) {
            const long double scale = std::pow(10.0L, decimals);
            for (const std::int64_t magnitude : units) {
                for (const std::int64_t count : {magnitude, -magnitude}) {
                    // A whole that falls on a half depends on the rule for halves, not on the split.
                    const std::int64_t wholeTimesRange = count * inside;
                    if (2 * (std::abs(wholeTimesRange) % layout.Range) == layout.Range) continue;

                    const long double amount = count / scale;
                    std::vector<DecimalReal> exact;
                    for (const std::int64_t days : layout.Days) {
                        exact.push_back(AsRead(amount) * AsRead(static_cast<long double>(days) / layout.Range));
                    }
                    const long double part = static_cast<long double>(inside) / layout.Range;
                    const std::vector<long double> split =
                        SplitAmount(inside == layout.Range ? amount : amount * part, exact, decimals);

                    const auto context = testing::Message()
                                         << layout.Name << ", " << count << " units at " << decimals << " decimals";
                    ASSERT_EQ(split.size(), layout.Days.size()) << context;
                    const std::int64_t remainderOfWhole = std::abs(wholeTimesRange) % layout.Range;
                    const std::int64_t wholeUnits =
                        wholeTimesRange / layout.Range + (2 * remainderOfWhole > layout.Range ? Sign(count) : 0);

                    std::int64_t sum = 0;
                    std::vector<bool> raised;
                    for (std::size_t index = 0; index < split.size(); ++index) {
                        const long double given = split[index] * scale;
                        const auto givenUnits = static_cast<std::int64_t>(std::llround(given));
                        ASSERT_EQ(split[index], givenUnits / scale) << context << ", period " << index;
                        const std::int64_t cut = count * layout.Days[index] / layout.Range;
                        ASSERT_TRUE(givenUnits == cut || givenUnits == cut + Sign(count))
                            << context << ", period " << index << ": " << givenUnits << " for a cut of " << cut;
                        raised.push_back(givenUnits != cut);
                        sum += givenUnits;
                    }
                    ASSERT_EQ(sum, wholeUnits) << context;

                    for (std::size_t got = 0; got < split.size(); ++got) {
                        for (std::size_t other = 0; other < split.size(); ++other) {
                            if (!raised[got] || raised[other]) continue;
                            const std::int64_t gotRemainder = std::abs(count * layout.Days[got]) % layout.Range;
                            const std::int64_t otherRemainder = std::abs(count * layout.Days[other]) % layout.Range;
                            ASSERT_TRUE(gotRemainder > otherRemainder ||
                                        (gotRemainder == otherRemainder && got > other))
                                << context << ": period " << got << " took a unit before period " << other;
                        }
                    }
                }
            }
        }
    }
}

TEST(SplitAmount, ShowsTheRuleOnSmallAmounts) {
    const std::vector<DecimalReal> thirds = Read({1.0L / 3, 1.0L / 3, 1.0L / 3});
    EXPECT_THAT(SplitAmount(1, thirds, 0), testing::ElementsAre(0, 0, 1));
    EXPECT_THAT(SplitAmount(-2, Read({-2.0L / 3, -2.0L / 3, -2.0L / 3}), 0), testing::ElementsAre(0, -1, -1));
    // Shares of both signs, as dated note lines of both signs can give: the whole is still met exactly.
    EXPECT_THAT(SplitAmount(1, Read({0.6L, 0.6L, -0.2L}), 0), testing::ElementsAre(0, 1, 0));
    EXPECT_THAT(SplitAmount(0, Read({3.7L, -3.7L}), 0), testing::ElementsAre(3, -3));
    EXPECT_THAT(SplitAmount(5, {}, 2), testing::IsEmpty());
}

TEST(SplitAmount, CutsTheSharesOfAnEighteenDigitAmountAtTheirDecimals) {
    // Each third lies two thirds of an øre above its cut, which is no hair: the two missing øre go to the later ones.
    const long double whole = 1000000000000000.01L;
    const std::vector<DecimalReal> thirds = Read({whole / 3, whole / 3, whole / 3});
    std::vector<long double> oere;
    for (const long double part : SplitAmount(whole, thirds, 2)) oere.push_back(RoundAsDecimal(part * 100));
    EXPECT_THAT(oere, testing::ElementsAre(33333333333333333, 33333333333333334, 33333333333333334));
}

}  // namespace
}  // namespace tavolin
