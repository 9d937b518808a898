#include <gmock/gmock.h>

#include "core/date_value.h"
#include "core/encoding.h"
#include "core/text.h"
#include "support/decimal_amounts.h"
#include "support/note_server.h"

namespace tavolin {
namespace {

using note_api::kNoHeadings;
using note_api::kSeparateTotals;
using note_api::kTotalsOnly;
using testing::ElementsAre;
using testing::IsEmpty;

class NoteReports : public testing::Test {
protected:
    using Rows = std::vector<std::string>;

    /// Walks a table as the evaluator does; "totals:" stands before the rows that were asked for separately.
    Rows Table(const Rows& names, std::uint16_t flags, const std::string& totalLabel = "") {
        Rows rows;
        const auto add = [&](const NoteRow& row) { rows.push_back(ToUtf8(row.at(0) + '|' + row.at(1))); };
        if (const NoteRow first = fNotes.GetFirstNoteRowList(names.front(), fLanguage, flags); !first.empty())
            add(first);
        if (!totalLabel.empty()) fNotes.SetTotalHeader(totalLabel);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0) fNotes.SetRepVarName(names[i]);
            fNotes.GetNoteTextStr(names[i], fLanguage);
            if (flags & kTotalsOnly) continue;
            while (const auto row = fNotes.GetNextNoteRowList()) add(*row);
        }
        if (!(flags & kSeparateTotals)) return rows;
        rows.push_back("totals:");
        while (const auto row = fNotes.GetNextRepTotalRowList()) add(*row);
        return rows;
    }

    const std::string kHeadings = "Tekst#L#W70|Beløb#R#W30";
    PrintLanguage fLanguage = PrintLanguage::Danish;
    RunningNoteServer fNotes{
        "NOTE\tA\tCIT\tdansk\tforeign\n"
        "LINE\ta1\t100\t\t\t00\n"
        "LINE\ta2\t200\t01.07.2022\t30.06.2023\t00\n"
        "NOTE\tB\tI\tintern\t\n"
        "LINE\tb\t1234,5\t\t\t00\n"
        "NOTE\tText\tCT\tkun tekst\t\n"};
};

TEST_F(NoteReports, ATableShowsEachLinesShareOfTheYearAndTheTotal) {
    EXPECT_THAT(Table({"A"}, 0), ElementsAre(kHeadings, "a1|100,00", "a2|99,18", "I alt|199,18"));
    EXPECT_THAT(Table({"-EG.b"}, 0, "Sum"), ElementsAre(kHeadings, "b|-1.234,50", "Sum|-1.234,50"));
    EXPECT_THAT(Table({"Text"}, 0), IsEmpty());
    fLanguage = PrintLanguage::Foreign;
    EXPECT_THAT(Table({"+B"}, 0), ElementsAre("Text#L#W70|Amount#R#W30", "b|1.234,50", "Total|1.234,50"));
}

TEST_F(NoteReports, RoundedRowsAddUpToTheField) {
    const std::string third = "LINE\tthird\t1\t30.12.2022\t01.01.2023\t00\n";
    AddNotes(fNotes, "NOTE\tC\tCIT\t\t\n" + third + third + third +
                         "LINE\tstarts inside\t10\t31.12.2023\t\t00\n"
                         "LINE\tstarts later\t20\t01.03.2024\t\t00\n"
                         "LINE\tnegligible\t1000000\t01.01.2000\t01.01.2023\t00\n");
    EXPECT_THAT(Table({"C"}, 0), ElementsAre(kHeadings, "third|0,33", "third|0,34", "third|0,33", "starts inside|10,00",
                                             "starts later|0,00", "negligible|0,00", "I alt|11,00"));
}

TEST_F(NoteReports, ARowOnHalfAnOereRoundsUpAsItsDecimalsRead) {
    // 0,54 over twelve days, seven of them in the year, is 0,315 to the øre, which the real holds a hair below.
    const std::string half = "LINE\thalf\t0,54\t27.12.2022\t07.01.2023\t00\n";
    AddNotes(fNotes, "NOTE\tC\tCIT\t\t\n" + half + half);
    EXPECT_THAT(Table({"C"}, 0), ElementsAre(kHeadings, "half|0,32", "half|0,31", "I alt|0,63"));
}

TEST_F(NoteReports, ATotalIsTheDecimalNumberThatItsLinesAddUpTo) {
    // Half of each line lies in the year: 50000,275 - 49999,60 is 0,675.
    AddNotes(fNotes,
             "NOTE\tC\tCIT\t\t\nLINE\tp\t100000,55\t01.12.2022\t31.01.2023\t00\n"
             "LINE\tm\t-99999,20\t01.12.2022\t31.01.2023\t00\n");
    EXPECT_THAT(Table({"C"}, 0), ElementsAre(kHeadings, "p|50.000,28", "m|-49.999,60", "I alt|0,68"));
}

TEST_F(NoteReports, WhatRoundingLostIsCarriedAsTheDecimalThatItIs) {
    // A fifth of 9.999.999.999,99 loses 0,2 øre, which the next line's 0,7 øre brings to half an øre.
    int note = 0;
    for (const char* large : {"9999999999,99", "-9999999999,99", "9999999998,99", "-8888888888,89"}) {
        const bool negative = large[0] == '-';
        const std::string name = "C" + std::to_string(++note);
        const std::string seven = negative ? "-0,07" : "0,07";
        AddNotes(fNotes, "NOTE\t" + name + "\tCIT\t\t\nLINE\tlarge\t" + large + "\t31.12.2023\t04.01.2024\t00\n" +
                             "LINE\tseven\t" + seven + "\t31.12.2023\t09.01.2024\t00\n" +
                             "LINE\tlast\t0,01\t31.12.2023\t09.01.2024\t00\n");
        const Rows rows = Table({name}, 0);
        ASSERT_EQ(rows.size(), 5U) << large;
        EXPECT_EQ(rows[2], negative ? "seven|-0,01" : "seven|0,01") << large;
    }
}

/// A line's share of the year is its amount's share of the øre, rounded as a calculator does: 0,15 with half its days
/// in the year is 0,08. The note's total and its rows add up to the exact figure, whose half an øre goes away from
/// zero.
TEST_F(NoteReports, HalfAnOereIsRoundedAsInTheField) {
    struct Span {
        int Before;  ///< Days of the line before the year...
        int In;      ///< ...and in it.
    };
    const Span spans[] = {{31, 31}, {1, 1}, {30, 90}, {90, 30}, {70, 10}, {10, 70}, {7, 5}, {100, 265}, {365, 365}};
    std::vector<std::int64_t> amounts;
    for (std::int64_t oere = -200; oere <= 200; ++oere) amounts.push_back(oere);
    for (const std::int64_t large : {12'345'678'901'235LL, 99'999'999'999'999LL, -1'000'000'000'001LL}) {
        amounts.push_back(large);
    }
    constexpr std::int64_t kWhole = -99910;

    struct Case {
        std::int64_t Oere;
        Span Dates;
        bool WithWhole;
    };
    std::vector<Case> cases;
    std::string records;
    const std::int32_t newYear = TDateValue::FromParts(2023, 1, 1).DayNumber();
    for (const Span span : spans) {
        for (const std::int64_t oere : amounts) {
            for (const bool withWhole : {false, true}) {
                records += "NOTE\tC" + std::to_string(cases.size()) + "\tCIT\t\t\nLINE\tdated\t" +
                           DecimalText(oere, 2) + '\t' + TDateValue(newYear - span.Before).Format() + '\t' +
                           TDateValue(newYear + span.In - 1).Format() + "\t00\n" +
                           (withWhole ? "LINE\twhole\t" + DecimalText(kWhole, 2) + "\t\t\t00\n" : "");
                cases.push_back({oere, span, withWhole});
            }
        }
    }
    AddNotes(fNotes, records);

    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto [oere, dates, withWhole] = cases[index];
        const std::int64_t days = dates.Before + dates.In;
        const std::int64_t whole = withWhole ? kWhole : 0;
        const std::int64_t total = RoundShare(oere * dates.In + whole * days, 1, days);
        Rows expected = {kHeadings, "dated|" + DecimalText(total - whole, 2)};
        if (withWhole) expected.push_back("whole|" + DecimalText(whole, 2));
        expected.push_back("I alt|" + DecimalText(total, 2));

        Rows rows = Table({"C" + std::to_string(index)}, 0);
        for (std::string& row : rows) row = ReplaceAll(row, ".", "");
        ASSERT_EQ(rows, expected) << oere << " øre, " << dates.In << " of " << days << " days in the year";
    }
}

TEST_F(NoteReports, SeparateTotalsCoverEachNamedNoteOnce) {
    EXPECT_THAT(Table({"A", "None", "-B", "EG.A"}, kSeparateTotals),
                ElementsAre(kHeadings, "a1|100,00", "a2|99,18", "b|-1.234,50", "totals:", "I alt|-1.035,32"));
    EXPECT_THAT(Table({"A", "B"}, kSeparateTotals | kTotalsOnly, "T1"),
                ElementsAre(kHeadings, "totals:", "T1|1.433,68"));
    EXPECT_THAT(Table({"B"}, kSeparateTotals | kTotalsOnly | kNoHeadings),
                ElementsAre("#L#W70|#R#W30", "totals:", "I alt|1.234,50"));
    EXPECT_THAT(Table({"Text", "None"}, kSeparateTotals), ElementsAre("totals:"));
}

TEST_F(NoteReports, AGrandTotalStandsBetweenRules) {
    EXPECT_THAT(Table({"B"}, kNoHeadings),
                ElementsAre("#L#W70|#R#W30", "b|1.234,50", "|––––––––", "I alt|1.234,50", "|========"));
    EXPECT_THAT(
        Table({"B", "-B"}, kNoHeadings | kSeparateTotals),
        ElementsAre("#L#W70|#R#W30", "b|1.234,50", "b|-1.234,50", "totals:", "|–––––––––", "I alt|0,00", "|========="));
}

TEST_F(NoteReports, AReportShowsOnlyItsAudiencesNotes) {
    EXPECT_THAT(fNotes.GetRepNoteVariableList(), ElementsAre("A", "B", "Text"));

    EXPECT_TRUE(fNotes.InitNoteReport("ALL", NoteAudience::Client, fLanguage));
    EXPECT_THAT(fNotes.GetRepNoteVariableList(), ElementsAre("A", "Text"));
    EXPECT_FALSE(fNotes.RepNoteExist("B"));
    EXPECT_EQ(fNotes.GetNoteTextStr("B", fLanguage), "");
    EXPECT_THAT(Table({"B", "A"}, kSeparateTotals | kTotalsOnly), ElementsAre("totals:", "I alt|199,18"));

    fNotes.InitNoteReport("ALL", NoteAudience::Internal, fLanguage);
    EXPECT_THAT(fNotes.GetRepNoteVariableList(), ElementsAre("A", "B"));

    fNotes.InitNoteReport("ALL", NoteAudience::NoNotes, fLanguage);
    EXPECT_THAT(fNotes.GetRepNoteVariableList(), IsEmpty());
    EXPECT_THAT(fNotes.GetNoteVariableList(), ElementsAre("A", "B", "Text"));
}

TEST_F(NoteReports, AMissingForeignTextFallsBackToDanish) {
    EXPECT_EQ(fNotes.GetNoteTextStr("A", PrintLanguage::Foreign), "foreign");
    EXPECT_EQ(fNotes.GetNoteTextStr("B", PrintLanguage::Foreign), "intern");
}

}  // namespace
}  // namespace tavolin
