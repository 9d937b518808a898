#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <gmock/gmock.h>

#include "app/dialogs/about_dialog.h"
#include "app/dialogs/drive_dialog.h"
#include "app/dialogs/period_dialog.h"
#include "app/dialogs/recent_files_dialog.h"
#include "app/dialogs/tax_year_dialog.h"
#include "config/version_check.h"
#include "support/modal_dialogs.h"
#include "support/recorded_messages.h"
#include "support/test_installation.h"
#include "support/widgets.h"

namespace tavolin {
namespace {

using testing::ElementsAre;
using Paths = std::vector<std::filesystem::path>;

TEST(TaxYearDialog, OffersTheBaseCalculationsOfTheSelectedYear) {
    const TaxYearQuestion question{{"2022", "2023", "2024", "Test"}, 2023, [](int year) {
                                       return BaseCalculations{year == 2023 ? "standard" : "",
                                                               year > 2022 ? "own" : ""};
                                   }};
    const NextDialog user([](QDialog& dialog) {
        auto& years = ControlOf<QListWidget>(dialog, "YearBox");
        EXPECT_EQ(years.currentItem()->text(), "2023");
        EXPECT_THAT(TextsOf<QRadioButton>(dialog),
                    ElementsAre("Ingen grundberegning", "Tavolin standard", "Brugerens grundberegning"));
        EXPECT_FALSE(ControlOf(dialog, "PeriodButton").isEnabled());
        Type(dialog, Qt::Key_Down);
        EXPECT_THAT(TextsOf<QRadioButton>(dialog), ElementsAre("Ingen grundberegning"));
        EXPECT_TRUE(ControlOf(dialog, "PeriodButton").isEnabled());
        DoubleClickRow(years, 0);
    });
    const NewDocument choice = AskTaxYear(nullptr, question).value();
    EXPECT_EQ(choice.Year, 2024);
    EXPECT_EQ(choice.BaseCalculation, "own");
}

TEST(TaxYearDialog, EscCancels) {
    const NextDialog user([](QDialog& dialog) {
        Type(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        if (dialog.isVisible()) Press(dialog, "CancelButton");
    });
    EXPECT_EQ(AskTaxYear(nullptr, {{"2024"}, 0, [](int) { return BaseCalculations{}; }}), std::nullopt);
}

void InsertPeriod(QDialog& dialog, const char* typedDate) {
    const NextDialog user([typedDate](QDialog& entry) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&entry));
        ControlOf<QDateEdit>(entry, "StartDateBox").setSelectedSection(QDateEdit::DaySection);
        Type(entry, typedDate);
        Press(entry, "OKButton");
    });
    Press(dialog, "InsertButton");
}

TEST(PeriodDialog, SplitsAndMergesSoThatThePeriodsAlwaysCoverTheSpan) {
    RecordedMessages shown;
    const NextDialog user([](QDialog& dialog) {
        auto& list = ControlOf<QListWidget>(dialog, "PeriodBox");
        Press(dialog, "DeleteButton");
        for (const char* date : {"01.07", "31.12", "01.03", "01.07"}) InsertPeriod(dialog, date);
        EXPECT_THAT(RowsOf(list), ElementsAre("01.01.2024 - 29.02.2024", "01.03.2024 - 30.06.2024",
                                              "01.07.2024 - 30.12.2024", "31.12.2024 - 31.12.2024"));
        Press(dialog, "DeleteButton");
        EXPECT_EQ(list.currentItem()->text(), "01.03.2024 - 30.12.2024");
        ClickRow(list, 2);
        Press(dialog, "DeleteButton");
        Press(dialog, "OKButton");
    });
    EXPECT_THAT(AskPeriods(nullptr, ParsePeriodText("01.01.2024 - 31.12.2024")).value(),
                ElementsAre(ParsePeriodText("01.01.2024 - 29.02.2024"), ParsePeriodText("01.03.2024 - 31.12.2024")));
    EXPECT_THAT(shown.Texts(), ElementsAre("Der findes allerede en periode med denne startdato!"));
}

TEST(DriveDialog, NoticesInsertedDrivesAndKeepsTheChosenOne) {
    Paths drives;
    const auto list = [&] { return drives; };
    {
        const NextDialog user([](QDialog& dialog) { Press(dialog, "OKButton"); });
        EXPECT_EQ(AskForDrive(list), std::filesystem::path());
    }
    drives = {"/media/usb"};
    const NextDialog user([&](QDialog& dialog) {
        drives = {"/media/cd", "/media/usb"};
        EXPECT_TRUE(QTest::qWaitFor([&] { return ControlOf<QComboBox>(dialog, "DriveBox").count() == 2; }, 60'000));
        Press(dialog, "OKButton");
    });
    EXPECT_EQ(AskForDrive(list), "/media/usb");
}

TEST(RecentFilesDialog, TheOtherOptionsFollowTheFirstBox) {
    const NextDialog user([](QDialog& dialog) {
        EXPECT_FALSE(ControlOf(dialog, "ShowPathBox").isEnabled());
        Press(dialog, "ShowHistListBox");
        Press(dialog, "ShowPathBox");
        QTest::keyClick(&ControlOf(dialog, "HistListLengthField"), Qt::Key_Up);
        Type(dialog, Qt::Key_Return);
    });
    const RecentFilesOptions options = AskRecentFilesOptions(nullptr, {.ShowList = false}).value();
    EXPECT_TRUE(options.ShowList);
    EXPECT_FALSE(options.ShowPath);
    EXPECT_EQ(options.MaxLength, 5);
}

TEST(AboutBox, ShowsBothVersionsOnlyWhereTheyDiffer) {
    TestInstallation installation;
    installation.Set({"Program", "ProgramVersion"}, "1.2.3.4");
    const NextDialog user([](QDialog& box) {
        EXPECT_THAT(TextsOf<QLabel>(box),
                    ElementsAre("Tavolin version 1.2.3.4", "Script version 23.9.0/24.1.0", "Variabeltabel version 24.1",
                                "Copyright Tavolin Aps", "tilhørende", "(navn), kundenummer 1"));
        const NextDialog years([](QDialog& form) {
            EXPECT_THAT(TextsOf<QLabel>(form), ElementsAre("2023", "2024"));
            Press(form, "CloseButton");
        });
        Press(box, "TaxYearButton");
        Type(box, Qt::Key_Return);
    });
    ShowAboutBox(nullptr, installation.Parameters(),
                 TTavoVersionInfo(installation.Parameters(), {.Program = "1.2.3.4", .Script = {{23, 9, 0}}}));
}

}  // namespace
}  // namespace tavolin
