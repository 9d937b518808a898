#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <gmock/gmock.h>

#include "app/dialogs/about_dialog.h"
#include "app/dialogs/drive_dialog.h"
#include "app/dialogs/period_dialog.h"
#include "app/dialogs/recent_files_dialog.h"
#include "app/dialogs/tax_year_dialog.h"
#include "config/version_check.h"
#include "core/encoding.h"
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
        for (const char* date : {"01.07.2024", "31.12.2024", "01.03.2024", "01.07.2024"}) InsertPeriod(dialog, date);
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

TEST(PeriodDialog, TheNewStartDateIsReadAsAFieldReadsADate) {
    RecordedMessages shown;
    const auto newPeriod = [](QDialog& dialog, const std::function<void(QDialog&, QLineEdit&)>& user) {
        const NextDialog entryUser([&](QDialog& entry) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&entry));
            user(entry, ControlOf<QLineEdit>(entry, "StartDateBox"));
            EXPECT_FALSE(entry.isVisible());
            if (entry.isVisible()) Press(entry, "CancelButton");
        });
        Press(dialog, "InsertButton");
    };
    const auto typeAndEnter = [](QDialog& entry, const char* typed) {
        Type(entry, typed);
        Type(entry, Qt::Key_Return);
    };
    const NextDialog user([&](QDialog& dialog) {
        // The first use offers the second day, ready to be typed over. Ctrl+A selects it again.
        newPeriod(dialog, [&](QDialog& entry, QLineEdit& box) {
            EXPECT_EQ(box.selectedText(), "02.01.2024");
            Type(entry, Qt::Key_End);
            QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
            typeAndEnter(entry, "1-7-24");
        });
        auto& list = ControlOf<QListWidget>(dialog, "PeriodBox");
        EXPECT_THAT(RowsOf(list), ElementsAre("01.01.2024 - 30.06.2024", "01.07.2024 - 31.12.2024"));

        // Each use shows the date that it took last, and takes typed keys.
        for (const char* typed : {"1.7.2024", "010724"}) {
            newPeriod(dialog, [&](QDialog& entry, QLineEdit& box) {
                EXPECT_EQ(box.selectedText(), "01.07.2024");
                typeAndEnter(entry, typed);
            });
        }
        // What is no date, or lies outside the span, is refused, and the entry stays open until Esc.
        for (const char* typed : {"30.2.24", "1.7", "1-7-24x", "31.12.2023", "1.1.2025"}) {
            newPeriod(dialog, [&](QDialog& entry, QLineEdit& box) {
                typeAndEnter(entry, typed);
                EXPECT_TRUE(entry.isVisible()) << typed;
                EXPECT_EQ(box.selectedText(), typed);
                Type(entry, Qt::Key_Escape);
            });
        }
        EXPECT_THAT(RowsOf(list), ElementsAre("01.01.2024 - 30.06.2024", "01.07.2024 - 31.12.2024"));

        // The calendar offers the days of the span, from the typed date on.
        newPeriod(dialog, [&](QDialog& entry, QLineEdit& box) {
            Type(entry, "1-3-24");
            auto& calendar = ControlOf<QCalendarWidget>(entry, "Calendar");
            QTimer::singleShot(0, [&calendar] {
                EXPECT_TRUE(calendar.isVisible());
                EXPECT_EQ(calendar.selectedDate(), QDate(2024, 3, 1));
                EXPECT_EQ(calendar.minimumDate(), QDate(2024, 1, 1));
                EXPECT_EQ(calendar.maximumDate(), QDate(2024, 12, 31));
                auto& days = *calendar.findChild<QAbstractItemView*>();
                QTest::keyClick(&days, Qt::Key_Right);
                QTest::keyClick(&days, Qt::Key_Return);
            });
            QTest::keyClick(&box, Qt::Key_Down, Qt::AltModifier);
            EXPECT_FALSE(calendar.isVisible());
            EXPECT_EQ(box.text(), "02.03.2024");
            Press(entry, "OKButton");
        });
        EXPECT_EQ(list.currentItem()->text(), "02.03.2024 - 30.06.2024");
        Press(dialog, "CancelButton");
    });
    EXPECT_EQ(AskPeriods(nullptr, ParsePeriodText("01.01.2024 - 31.12.2024")), std::nullopt);
    const std::string exists = "Der findes allerede en periode med denne startdato!";
    const std::string noDate = "Ugyldig dato. Skriv den som dd.mm.åååå."_dk;
    const std::string outside = "Startdatoen skal ligge i perioden 01.01.2024 - 31.12.2024.";
    EXPECT_THAT(shown.Texts(), ElementsAre(exists, exists, noDate, noDate, noDate, outside, outside));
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
