#include "core/date_value.h"

#include <gtest/gtest.h>

#include "support/errors.h"

namespace tavolin {
namespace {

DateRange Range(std::string_view start, std::string_view end) {
    return {TDateValue::Parse(start), TDateValue::Parse(end)};
}

TEST(DateValue, DayNumbers) {
    const std::pair<const char*, int> cases[] = {
        {"01.01.0001", 1}, {"31.12.0099", 36159}, {"29.02.2024", 738945}, {"31.12.9999", TDateValue::kLastDay}};
    for (const auto& [text, day] : cases) {
        EXPECT_EQ(TDateValue::Parse(text).DayNumber(), day);
        EXPECT_EQ(TDateValue(day).Format(), text);
    }
    EXPECT_EQ(TDateValue(TDateValue::kLastDay + 1).Format(), "");
    EXPECT_EQ(TDateValue(-1).Year(), 0);
}

TEST(DateValue, ParsingIsLenientAboutFormAndRollsOver) {
    const std::pair<const char*, const char*> cases[] = {{"2024.02.29", "29.02.2024"},
                                                         {"30.02.2024", "01.03.2024"},
                                                         {"0.1.2024", "31.12.2023"},
                                                         {" 1. 2. 2024x", "01.02.2024"},
                                                         {"31.12.31", "31.12.0031"}};
    for (const auto& [text, date] : cases) EXPECT_EQ(TDateValue::Parse(text).Format(), date) << text;
    for (const char* text :
         {"", "1.2", "1 .2.2024", "-1.2.2024", "32.1.2024", "1.13.2024", "1.1.0", "1.1.10000", "1.1.4294969320"}) {
        EXPECT_EQ(TDateValue::Parse(text).DayNumber(), 0) << text;
    }

    TDateValue date;
    date.SetDate(29, 2, 2024);
    date.SetDate(2024, 13, 1);
    EXPECT_EQ(date.DayNumber(), 738945);
}

TEST(DateValue, PeriodFractionCountsDaysInclusively) {
    const std::tuple<const char*, const char*, long double> cases[] = {{"01.07.2024", "31.07.2024", 1},
                                                                       {"01.12.2024", "31.01.2025", 0.5L},
                                                                       {"01.01.2023", "31.12.2025", 366.0L / 1096},
                                                                       {"01.07.2023", "30.06.2024", 182.0L / 366},
                                                                       {"01.01.2025", "31.12.2025", 0},
                                                                       {"", "01.01.1999", 1},
                                                                       {"01.06.2024", "", 1},
                                                                       {"01.01.2025", "", 0},
                                                                       {"02.06.2024", "01.06.2024", 0}};
    for (const auto& [start, end, share] : cases) {
        EXPECT_EQ(PeriodFraction(Range("01.01.2024", "31.12.2024"), Range(start, end)), share) << start << end;
    }
}

/// A dated amount counts none of a share of a two-thousandth or less, and all from the whole less as much.
TEST(DateValue, CountedFractionTakesNearlyNoneAsNoneAndNearlyAllAsAll) {
    const std::tuple<const char*, const char*, long double> cases[] = {
        {"12.07.2018", "01.01.2024", 0},
        {"13.07.2018", "01.01.2024", 1.0L / 1999},
        {"31.12.2023", "22.06.2029", 1},
        {"31.12.2023", "20.06.2029", 1998.0L / 1999},
        {"01.07.2023", "30.06.2024", 182.0L / 366},
        {"", "", 1},
    };
    for (const auto& [start, end, share] : cases) {
        EXPECT_EQ(CountedFraction(Range("01.01.2024", "31.12.2030"), Range(start, end)), share) << start << end;
    }
}

TEST(DateValue, PeriodTextsHoldOnlyRealDates) {
    EXPECT_EQ(FormatPeriodText(ParsePeriodText("01/01/2023 - 30.06.2023")), "01.01.2023 - 30.06.2023");
    for (const char* text : {"31.02.2023 - 30.06.2023", "01.01.2023 - 30.06.202", ""}) {
        EXPECT_EQ(Raised([&] { ParsePeriodText(text); }).Index(), Error::DocumentFormat) << text;
    }
}

}  // namespace
}  // namespace tavolin
