#include "core/clock.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace tavolin {
namespace {

TEST(Clock, TodayIsTheLocalDate) {
    // These zones are 26 hours apart, so their dates always differ.
    const auto todayIn = [](const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
        return Clock::Now().Date;
    };
    const TDateValue west = todayIn("WEST+12");
    EXPECT_LT(west, todayIn("EAST-14"));

    const Clock::Fixed clock({.Date = TDateValue(738945)});
    EXPECT_EQ(Clock::Now().Date.Format(), "29.02.2024");
}

}  // namespace
}  // namespace tavolin
