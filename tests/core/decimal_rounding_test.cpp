#include "core/decimal_rounding.h"

#include <numeric>
#include <random>

#include <gtest/gtest.h>

#include "support/decimal_amounts.h"

namespace tavolin {
namespace {

TEST(DecimalRounding, AProductThatIsWholeInDecimalsIsWhole) {
    // 0,53 * 100 lies a hair below 53 and 1,05 * 100 a hair above 105.
    for (unsigned decimals = 1; decimals <= 4; ++decimals) {
        const auto scale = static_cast<long double>(PowerOfTen(decimals));
        ForEveryAmount(200'000, [&](std::int64_t units) {
            const long double product = AmountOf(units, decimals) * scale;
            const auto whole = static_cast<long double>(units);
            ASSERT_EQ(TruncateAsDecimal(product), whole) << units << " e-" << decimals;
            ASSERT_EQ(FloorAsDecimal(product), whole) << units << " e-" << decimals;
            ASSERT_EQ(FractionAsDecimal(product), 0) << units << " e-" << decimals;
            ASSERT_EQ(RoundHalfUp(std::fabs(product)), std::fabs(whole)) << units << " e-" << decimals;
        });
    }
}

TEST(DecimalRounding, APartOfAUnitIsKept) {
    // Amounts of tenths, taken to whole units, with the tenths left over.
    for (std::int64_t units = -2'000'000; units <= 2'000'000; ++units) {
        const long double amount = AmountOf(units, 1);
        const std::int64_t toward = units / 10;
        const std::int64_t below = toward - (units % 10 < 0 ? 1 : 0);
        ASSERT_EQ(TruncateAsDecimal(amount), toward) << units;
        ASSERT_EQ(FloorAsDecimal(amount), below) << units;
        ASSERT_NEAR(FractionAsDecimal(amount), AmountOf(units % 10, 1), 1e-12L) << units;
    }
    EXPECT_EQ(FloorAsDecimal(-0.53L * 100), -53);
    EXPECT_EQ(FloorAsDecimal(-52.5L), -53);
    EXPECT_TRUE(std::signbit(TruncateAsDecimal(-0.4L)));
    EXPECT_EQ(TruncateAsDecimal(0x1p63L + 2048), 0x1p63L + 2048);
    EXPECT_EQ(RoundHalfUp(0x1p63L + 2048), 0x1p63L + 2048);
    EXPECT_EQ(RoundHalfUp(0x1p62L), 0x1p62L) << "a hair stays small beside a half";
}

TEST(DecimalRounding, ASumOfAThousandAmountsRoundsToTheKroneThatExactArithmeticGives) {
    std::mt19937_64 random(1000);
    for (int round = 0; round < 200; ++round) {
        const std::vector<std::int64_t> amounts = AmountsNearAHalf(random, 1000, round - 100);
        DecimalReal total;
        for (const std::int64_t amount : amounts) total += AmountOf(amount, 2);
        const std::int64_t exact = std::accumulate(amounts.begin(), amounts.end(), std::int64_t{0});
        ASSERT_EQ(RoundDecimals(total, 0), AmountOf(RoundUnits(exact, 2), 0)) << DecimalText(exact, 2);
        ASSERT_EQ(RoundDecimals(total, 2), AmountOf(exact, 2)) << DecimalText(exact, 2);
    }
}

TEST(DecimalRounding, AValueTrulyAHairOffAHalfStays) {
    // 18 significant digits, and a third, which no reach of a short calculation comes near.
    EXPECT_EQ(RoundDecimals(AsRead(0.264999999999999999L), 2), 0.26L);
    EXPECT_EQ(RoundDecimals(AsRead(1.0L) / AsRead(3.0L) + AsRead(0.1666666666666L), 0), 0);
    EXPECT_EQ(RoundDecimals(AsRead(100000.55L) - AsRead(99999.2L), 0), 1) << "1,35";
    EXPECT_EQ(RoundDecimals((AsRead(100000.55L) - AsRead(99999.2L)) * AsRead(0.5L), 2), 0.68L);
}

}  // namespace
}  // namespace tavolin
