#include <random>

#include "document/file/opening.h"
#include "document/periods/doc_array.h"
#include "document_test.h"
#include "support/decimal_amounts.h"
#include "support/note_server.h"

namespace tavolin {
namespace {

using Notes = DocumentTest;

std::string NoteWithLines(const std::string& name) {
    return "NOTE\t" + name +
           "\tCIT\t\t\nLINE\ta\t100,00\t\t\t00\nLINE\tb\t200,00\t01.07.2022\t30.06.2023\t00\n"
           "LINE\tc\t50,00\t01.03.2024\t\t00\n";
}

TEST_F(Notes, GiveTheirVariablesTheYearsShareOfTheirLines) {
    Set("Navn", "Hansen");
    ImportTestNotes(*fDocument, NoteWithLines("Renter") + NoteWithLines("Loen") + NoteWithLines("Navn"));
    EXPECT_EQ(Get("Renter"), "199,180");
    EXPECT_EQ(Get("Navn"), "Hansen");

    EXPECT_EQ(fDocument->Notes().UpdateNoteAmount("EG.Loen"), Error::None);
    EXPECT_EQ(Get("Loen") + " " + Get("EG.Loen"), "199,18 100,00");
    EXPECT_EQ(fDocument->Notes().UpdateNoteAmount(""), Error::IllegalCall);
}

TEST_F(Notes, GiveTheirVariablesTheDecimalNumberThatTheirLinesAddUpTo) {
    // Half of each line lies in the year: 50000,275 - 49999,60 is 0,675.
    ImportTestNotes(*fDocument,
                    "NOTE\tLoen\tCIT\t\t\nLINE\tp\t100000,55\t01.12.2022\t31.01.2023\t00\n"
                    "LINE\tm\t-99999,20\t01.12.2022\t31.01.2023\t00\n");
    EXPECT_EQ(Get("Loen"), "0,68");
}

TEST_F(Notes, GiveEachPeriodThePartOfTheirLinesThatLiesInIt) {
    Renew(kHalves);
    // Dated lines count where their days are; the undated and the one-off without an end by days and by their date.
    ImportTestNotes(*fDocument,
                    "NOTE\tLoen\tCIT\t\t\nLINE\ta\t10.000,00\t01.01.2023\t30.06.2023\t00\n"
                    "LINE\tb\t730,00\t01.07.2022\t30.06.2023\t00\nLINE\tc\t365,00\t\t\t00\n"
                    "LINE\td\t50,00\t01.09.2023\t\t00\n"
                    "NOTE\tRenter\tCIT\t\t\nLINE\ta\t-7,00\t\t\t00\nLINE\tb\t1,00\t01.07.2023\t31.12.2023\t00\n");
    EXPECT_EQ(InPeriods("Loen") + " " + Get("Loen"), "10543,00|234,00 10777,00");
    EXPECT_EQ(InPeriods("EG.Loen") + " " + Get("EG.Loen"), "181,00|234,00 415,00");
    EXPECT_EQ(InPeriods("Renter") + " " + Get("Renter"), "-3,471|-2,529 -6,000");
}

/// The parts of a rounded whole as the periods share it out: each part's exact share, units × in / days, cut toward
/// zero, and the units still missing to the parts that lost the most by the cut, the later part first.
std::vector<std::int64_t> SplitUnits(std::int64_t units, const std::vector<std::int64_t>& in, std::int64_t days,
                                     std::int64_t whole) {
    const std::int64_t sign = units < 0 ? -1 : 1;
    std::vector<std::int64_t> parts;
    std::vector<std::pair<std::int64_t, std::size_t>> lost;
    std::int64_t missing = std::llabs(whole);
    for (const std::int64_t inPart : in) {
        const __int128 exact = static_cast<__int128>(std::llabs(units)) * inPart;
        parts.push_back(static_cast<std::int64_t>(exact / days));
        lost.emplace_back(static_cast<std::int64_t>(exact % days), parts.size() - 1);
        missing -= parts.back();
    }
    std::ranges::sort(lost, std::greater());
    for (std::int64_t given = 0; given < missing; ++given) ++parts.at(lost.at(given).second);
    for (std::int64_t& part : parts) part *= sign;
    return parts;
}

/// A line's amount is the decimal number that it reads, however it crosses from the note server: 0,15 with half its
/// days in the year adds 0,08 to the field, and a half that lies in a period goes there as it would on paper.
TEST_F(Notes, ALinesShareIsItsExactShareOfTheOere) {
    const DateRange year = Days("01.01.2023", "31.12.2023");
    const std::vector<DateRange> halves = {Days("01.01.2023", "30.06.2023"), Days("01.07.2023", "31.12.2023")};
    const DateRange spans[] = {Days("01.12.2022", "31.01.2023"), Days("16.06.2023", "15.07.2023"),
                               Days("02.04.2023", "29.09.2023"), Days("01.06.2022", "31.07.2023"),
                               Days("01.07.2022", "30.06.2024"), Days("01.01.2023", "31.12.2024"),
                               Days("01.09.2023", ""),           Days("", "")};
    std::vector<std::int64_t> amounts;
    for (std::int64_t oere = -45; oere <= 45; ++oere) amounts.push_back(oere);
    // Both halves of the line from June to July lose as much of these by the cut, and the later takes the unit; a
    // double, which holds them a little above themselves, would have the earlier lose more.
    for (const std::int64_t tie : {1846LL, -2698LL, 9940LL}) amounts.push_back(tie);
    for (const std::int64_t large : {123'456'789LL, 12'345'678'901'235LL, -99'999'999'999'999LL}) {
        amounts.push_back(large);
    }
    const auto dayCount = [](DateRange range) { return range.End.DayNumber() - range.Start.DayNumber() + 1; };

    for (const std::vector<std::string>& periodEnds : {std::vector<std::string>{}, kHalves}) {
        Renew(periodEnds);
        for (const DateRange dates : spans) {
            // A line without dates counts by the year's days, and one without an end where it starts.
            const std::int64_t days = !dates.Start.IsValid() ? dayCount(year)
                                      : !dates.End.IsValid() ? 1
                                                             : dayCount(dates);
            const auto in = [&](DateRange range) -> std::int64_t {
                if (!dates.Start.IsValid()) return dayCount(range);
                if (!dates.End.IsValid()) return range.Start <= dates.Start && dates.Start <= range.End;
                return std::max(0, dayCount({std::max(range.Start, dates.Start), std::min(range.End, dates.End)}));
            };
            for (const std::int64_t oere : amounts) {
                ImportTestNotes(*fDocument, "NOTE\tLoen\tCIT\t\t\nLINE\tl\t" + DecimalText(oere, 2) + '\t' +
                                                dates.Start.Format() + '\t' + dates.End.Format() + "\tSE\n");
                const auto country = [&](DateRange range) {
                    const std::shared_ptr<TDocArray> countries = fDocument->CreateDocArray(range);
                    countries->SetIsCountry(true);
                    countries->GetCountryValues("Loen");
                    return countries->CountryValue("Loen", 2).value_or("none");
                };
                const auto exactCountry = [&](DateRange range) {
                    return in(range) == 0 || oere == 0 ? "none" : DecimalText(RoundShare(oere, in(range), days), 2);
                };

                const std::int64_t total = RoundShare(oere, in(year), days);
                std::string expected = DecimalText(total, 2) + " " + exactCountry(year);
                std::string actual = Get("Loen") + " " + country({});
                if (!periodEnds.empty()) {
                    const std::vector<std::int64_t> parts =
                        SplitUnits(oere, {in(halves[0]), in(halves[1])}, days, total);
                    expected += " " + DecimalText(parts[0], 2) + "|" + DecimalText(parts[1], 2);
                    actual += " " + InPeriods("Loen");
                    for (const DateRange half : halves) {
                        expected += " " + exactCountry(half);
                        actual += " " + country(half);
                    }
                }
                ASSERT_EQ(actual, expected) << oere << " øre from " << dates.Start.Format() << " to "
                                            << dates.End.Format() << " in " << periodEnds.size() + 1 << " periods";
            }
        }
    }
}

/// The parts of a whole of `whole` units whose exact shares are `shares[i] / denominator` units, of either sign: each
/// cut toward zero, and the units that the cuts leave missing, or too many, one each to the parts that lost the most
/// toward that sign, the later part first.
std::vector<std::int64_t> SplitExactShares(const std::vector<std::int64_t>& shares, std::int64_t denominator,
                                           std::int64_t whole) {
    std::vector<std::int64_t> parts;
    std::vector<std::pair<std::int64_t, std::size_t>> lost;
    std::int64_t missing = whole;
    for (const std::int64_t share : shares) {
        parts.push_back(share / denominator);
        missing -= parts.back();
        lost.emplace_back(share % denominator, parts.size() - 1);
    }
    const std::int64_t step = missing < 0 ? -1 : 1;
    for (auto& [rest, index] : lost) rest *= step;
    std::ranges::sort(lost, std::greater());
    for (std::int64_t given = 0; given < std::llabs(missing); ++given) {
        parts[lost[static_cast<std::size_t>(given) % lost.size()].second] += step;
    }
    return parts;
}

/// Lines that nearly cancel in each period leave rests far smaller than themselves, which the periods share as exact
/// arithmetic does: a line over a month whose days lie half in each period gives each an odd øre's half, a tie that
/// the later period takes.
TEST_F(Notes, LinesThatNearlyCancelAreSharedOutAsExactArithmeticDoes) {
    Renew(kHalves);
    std::mt19937_64 random(30);
    for (const auto& [a, b] : AmountPairs(random, 2, 100)) {
        const std::int64_t across = 2 * a + 1;
        ImportTestNotes(*fDocument, "NOTE\tLoen\tCIT\t\t\nLINE\tx\t" + DecimalText(across, 2) +
                                        "\t16.06.2023\t15.07.2023\t00\nLINE\tf\t" + DecimalText(-b, 2) +
                                        "\t01.03.2023\t31.03.2023\t00\nLINE\ts\t" + DecimalText(-a, 2) +
                                        "\t01.09.2023\t30.09.2023\t00\n");
        const std::int64_t total = across - b - a;
        const std::vector<std::int64_t> parts = SplitExactShares({across - 2 * b, across - 2 * a}, 2, total);
        ASSERT_EQ(Get("Loen") + " " + InPeriods("Loen"),
                  DecimalText(total, 2) + " " + DecimalText(parts[0], 2) + "|" + DecimalText(parts[1], 2))
            << DecimalText(across, 2) << " across, " << DecimalText(-b, 2) << " and " << DecimalText(-a, 2);
    }
}

TEST_F(Notes, LinesOutliveSavingAndTheYearChange) {
    const auto printed = [this] {
        TNoteHandler& server = *fDocument->RunningNotes();
        server.GetFirstNoteRowList("Loen", note_api::Language::Danish, 0);
        std::string amounts;
        while (const auto row = server.GetNextNoteRowList()) amounts += row->back() + " ";
        return amounts;
    };
    for (const std::vector<std::string>& periodEnds : {kHalves, {}}) {
        Renew(periodEnds);
        ImportTestNotes(*fDocument, NoteWithLines("Loen"));
        SaveUnder(fFile);
        Reopen(fFile);
        EXPECT_EQ(Get("Loen"), "199,18");
        EXPECT_EQ(printed(), "100,00 99,18 0,00 199,18 ");
    }

    View().InYearDialog = [this] {
        Set("NytYear.Opdater", "4");
        Set("NytYear.MedNoter", "Ja");
    };
    fDocument->Script().ExecuteMenuItem(*View().Menus[0], 1);
    ASSERT_EQ(fDocument->Year(), 2024);
    // The dated line has moved on and counts 182 of 366 days; the one that already started in 2024 stays there.
    EXPECT_EQ(printed(), "100,00 99,45 50,00 249,45 ");
    EXPECT_EQ(Get("Loen"), "249,45");
}

TEST_F(Notes, ARemovedNoteZeroesOnlyTheAmountThatCameFromIt) {
    Set("Navn", "Hansen");
    Set("Kroner", "17");
    ImportTestNotes(*fDocument, NoteWithLines("Renter") + NoteWithLines("Navn") + "NOTE\tKroner\tCIT\ttekst\t\n");
    fDocument->ClearModified();

    fDocument->Notes().UpdateAllNotes([&] {
        for (const std::string name : {"Renter", "Navn", "Kroner"}) {
            fDocument->RunningNotes()->RenameNote(name, "Fjernet." + name);
        }
        return true;
    });
    EXPECT_FALSE(fDocument->Notes().HasNote("Renter"));
    EXPECT_EQ(Get("Renter") + " " + Get("Navn") + " " + Get("Kroner"), "0,000 Hansen 17");
    EXPECT_TRUE(fDocument->IsModified());
}

TEST_F(Notes, TheListFollowsTheServerOnRequest) {
    DocumentNotes& notes = fDocument->Notes();
    AddNotes(*notes.Running(), "NOTE\tRenter\tCIT\ttekst\t\n");
    EXPECT_FALSE(notes.HasNote("Renter"));
    notes.SyncNoteList("Renter");
    notes.SyncNoteList("RENTER");
    EXPECT_THAT(notes.Names(), ElementsAre("Renter"));

    ASSERT_EQ(notes.Running()->RenameNote("Renter", "Kroner"), note_api::RenameResult::Renamed);
    notes.SyncNoteList("renter");
    EXPECT_THAT(notes.Names(), IsEmpty());
}

TEST_F(Notes, OneFiledUnderItsVariablesCodeGetsItsNameOnOpening) {
    SaveUnder(fFile);
    const std::string notes = "NOTE\t" + SymbolBytes(SymbolCode("Renter")) + "\tCIT\tkode\t\nNOTE\tabcd\tCIT\tx\t\n";
    WriteTestFile(fFile, ReadTestFile(fFile) + NotesSection(notes));
    Reopen(fFile);
    EXPECT_TRUE(fDocument->Notes().HasNote("Renter"));
    EXPECT_TRUE(fDocument->Notes().HasNote("abcd"));
    EXPECT_EQ(NoteText("Renter"), "kode");
}

TEST_F(Notes, AnImportThatFailsSaysSoAndChangesNothing) {
    ImportTestNotes(*fDocument, "noget andet\n");
    EXPECT_THAT(fMessages.Texts(), ElementsAre(EndsWith(std::string("kunne ikke indlæses!"_dk))));
    EXPECT_FALSE(fDocument->IsModified());
}

}  // namespace
}  // namespace tavolin
