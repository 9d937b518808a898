#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <gmock/gmock.h>

#include "config/print_options.h"
#include "core/drawing/printer.h"
#include "core/encoding.h"
#include "print/dialogs/margins_dialog.h"
#include "print/dialogs/print_list_dialog.h"
#include "print/dialogs/print_options_dialog.h"
#include "print/dialogs/progress_dialog.h"
#include "print/dialogs/wide_printout_dialog.h"
#include "support/memory_settings.h"
#include "support/modal_dialogs.h"
#include "support/recorded_messages.h"
#include "support/test_installation.h"
#include "support/widgets.h"

namespace tavolin {
namespace {

using testing::ElementsAre;

/// 4.2 mm of each side cannot be printed, and 203.2 mm of the width can.
constexpr PageGeometry kPage = {600, {5000, 7000}, {4800, 6800}};

QRadioButton& Radio(const QWidget& dialog, const QString& text) {
    const auto buttons = dialog.findChildren<QRadioButton*>();
    return **std::ranges::find(buttons, text, &QRadioButton::text);
}

QLineEdit& Margin(const QWidget& dialog, const char* name) {
    return *dialog.findChild<QAbstractSpinBox*>(name)->findChild<QLineEdit*>();
}

TEST(PrintListDialog, OffersNotesOnlyForTickedItemsOnceAnAudienceIsChosen) {
    TPrintListData list = {{.Kind = PrintItemKind::Form, .Name = "A"},
                           {.Kind = PrintItemKind::Form, .Name = "Off", .Enabled = false},
                           {.Kind = PrintItemKind::Form, .Name = "B", .NotesAllowed = false},
                           {.Name = "Vindue"}};
    TPrintOptions options;
    const NextDialog user([](QDialog& dialog) {
        EXPECT_THAT(TextsOf<QLabel>(dialog), ElementsAre("Udskriv", "Noter", "A", "B", "Åbne vinduer:", "Vindue"));
        const auto print = dialog.findChildren<QCheckBox*>("PrintBox");
        const auto notes = dialog.findChildren<QCheckBox*>("NoteBox");
        for (QCheckBox* box : print) box->click();
        EXPECT_FALSE(notes.at(0)->isEnabled());

        const NextDialog inOptions([](QDialog& optionsDialog) {
            Radio(optionsDialog, "Til kunden").click();
            Press(optionsDialog, "OKButton");
        });
        Press(dialog, "OptionsButton");
        for (QCheckBox* box : notes) box->click();
        print.at(2)->click();
        Press(dialog, "OKButton");
    });
    ASSERT_TRUE(ChoosePrintouts(list, options, kPage));

    std::string marks;
    for (const TPrintData& item : list) marks += item.WithNotes ? 'N' : item.Selected ? 'x' : '-';
    EXPECT_EQ(marks, "N-x-");
    EXPECT_EQ(options.NoteTarget, NoteAudience::Client);
}

TEST(PrintListDialog, GrowsInColumnsToFitTheScreenAndMarksNothingWhenCancelled) {
    TPrintListData list(100, {.Kind = PrintItemKind::Form, .Name = "A"});
    TPrintOptions options;
    const NextDialog user([](QDialog& dialog) {
        EXPECT_GT(std::ranges::count(TextsOf<QLabel>(dialog), "Udskriv"), 1);
        EXPECT_LT(dialog.frameGeometry().bottom(), dialog.screen()->availableGeometry().bottom());
        Press(dialog, "PrintBox");
        Press(dialog, "CancelButton");
    });
    EXPECT_FALSE(ChoosePrintouts(list, options, kPage));
    EXPECT_FALSE(list.front().Selected);
}

TEST(PrintListDialog, ItsButtonsLeaveRoomBesideTheirCaptions) {
    TPrintListData list = {{.Kind = PrintItemKind::Form, .Name = "A"}};
    TPrintOptions options;
    const NextDialog user([](QDialog& dialog) {
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
            const int caption = button->fontMetrics().horizontalAdvance(button->text());
            EXPECT_GE(button->width() - caption, 15) << button->text().toStdString();
        }
        Press(dialog, "CancelButton");
    });
    EXPECT_FALSE(ChoosePrintouts(list, options, kPage));
}

TEST(PrintOptionsDialog, ChangesTheOptionsOnlyOnOk) {
    TPrintOptions options;
    options.NoteTarget = NoteAudience::TaxAuthority;
    options.PrintType = PrintRoute{7};
    for (const char* button : {"CancelButton", "OKButton"}) {
        EXPECT_EQ(options.TopMargin, 20);
        const NextDialog user([button](QDialog& dialog) {
            EXPECT_TRUE(Radio(dialog, "Til skattevæsenet").isChecked());
            EXPECT_TRUE(Radio(dialog, "Udenom MS Word").isChecked());
            EXPECT_FALSE(dialog.findChild<QComboBox*>());
            const NextDialog inMargins([](QDialog& margins) {
                Margin(margins, "TopField").setText(" 12,5");
                Press(margins, "OKButton");
            });
            Press(dialog, "MarginButton");
            Press(dialog, "ScaleBox");
            Radio(dialog, "Fremmedsproget").click();
            Radio(dialog, "MS Word, hold dok. åbent").click();
            EXPECT_FALSE(dialog.findChild<QPushButton*>("MarginButton")->isEnabled());
            Press(dialog, button);
        });
        EditPrintOptions(options, kPage);
    }
    EXPECT_EQ(options.TopMargin, 12.5);
    EXPECT_FALSE(options.ScaleToFit);
    EXPECT_EQ(options.TextID, PrintLanguage::Foreign);
    EXPECT_EQ(options.PrintType, PrintRoute::WordKeepOpen);
}

TEST(PrintOptionsDialog, ChoosesOfficesByNumberDespiteGapsAndEqualNames) {
    TestInstallation installation;
    const auto set = [&](std::string_view office, std::string_view key, std::string_view value) {
        installation.Set({"Adresser", "Dansk", "Kontorer", office, key}, value);
    };
    set("1", "OffName", "Århus"_dk);
    set("3", "OffName", "Odense");
    set("3", "Off1Addr", "a\\nb\\nc\\nd");
    set("6", "OffName", " Odense");
    for (const char* key :
         {"DefaultFremmedSprog", "EksternAdresseFil", "AdresseFilNavn", "BasisSkabelon", "BrevhovedSkabelon"}) {
        installation.Set({"Adresser", "English", key}, "0");
    }
    installation.Set({"Adresser", "English", "Kontorer", "3", "OffName"}, "London");
    TAddressCollection addresses;
    ASSERT_EQ(addresses.Build(installation.Parameters()), Error::None);
    TPrintOptions options;
    options.SetAddressCollection(addresses);
    options.OfficeID = 2;

    const NextDialog user([](QDialog& dialog) {
        auto& offices = *dialog.findChild<QComboBox*>("OfficeList");
        EXPECT_EQ(offices.itemText(2), "Århus");
        EXPECT_EQ(offices.currentData(), 6);
        offices.setCurrentIndex(0);
        EXPECT_EQ(dialog.findChild<QLabel*>("Off1Addr")->text(), "a\nb\nc");

        auto& languages = *dialog.findChild<QComboBox*>("AddressLanguageBox");
        languages.setCurrentIndex(1);
        EXPECT_FALSE(offices.isVisible());
        EXPECT_TRUE(languages.isVisible());
        Press(dialog, "OKButton");
    });
    EditPrintOptions(options, kPage);
    EXPECT_EQ(options.GetOfficeAddress().value().Name, "London");
}

TEST(MarginsDialog, CorrectsMarginsThatThePageDoesNotAllow) {
    const RecordedMessages messages;
    TPrintOptions options;
    options.BottomMargin = 1;
    const NextDialog user([](QDialog& dialog) {
        EXPECT_EQ(Margin(dialog, "BottomField").text(), "4,3");
        Margin(dialog, "LeftField").setText("180");
        Margin(dialog, "TopField").setText("3");
        Press(dialog, "OKButton");
        Press(dialog, "OKButton");
        EXPECT_TRUE(dialog.isVisible());

        for (int click = 0; click < 2; ++click) {
            dialog.findChild<QAbstractSpinBox*>("RightField")->stepUp();
            QApplication::processEvents();
        }
        Press(dialog, "OKButton");
    });
    EditMargins(nullptr, options, kPage);

    EXPECT_THAT(messages.Texts(), ElementsAre("Den venstre og højre margen tilsammen må højst være 198,2 mm!"_dk,
                                              "Mindste øverste margen er 4,2 mm!"_dk,
                                              "Den højre og venstre margen tilsammen må højst være 198,2 mm!"_dk));
    EXPECT_THAT((std::array{options.RightMargin, options.LeftMargin, options.TopMargin, options.BottomMargin}),
                ElementsAre(20.0, 178.1, 4.3, 4.3));
}

TEST(MarginsDialog, ReadsATypedMarginAsAnEntryFieldReadsANumber) {
    const struct {
        const char* Typed;
        double Millimetres;
        /// What the message says, when the text is refused or corrected.
        const char* Message;
    } cases[] = {
        {"12,5", 12.5, ""},
        {"12.5", 12.5, ""},
        {"1O", 10.0, ""},
        {"l2,5", 12.5, ""},
        {"2O,O mm", 20.0, ""},
        {"5.", 5.0, ""},
        {"1.23.456", 0, "grupper af tre"},
        {"480 00", 0, "grupper af tre"},
        {"12 34", 0, "grupper af tre"},
        {"1.2,5", 0, "grupper af tre"},
        {"1e1", 0, "Ugyldigt tal"},
        {"2E1", 0, "Ugyldigt tal"},
        {"abc", 0, "Ugyldigt tal"},
        {"12x", 0, "Ugyldigt tal"},
        {"12,3,4", 0, "Ugyldigt tal"},
        {"(10)", 4.3, "Mindste højre margen er 4,2 mm!"},
        {"", 4.3, "Mindste højre margen er 4,2 mm!"},
    };
    for (const auto& [typed, millimetres, message] : cases) {
        SCOPED_TRACE(typed);
        const RecordedMessages messages;
        TPrintOptions options;
        const double before = options.RightMargin;
        const bool refused = *message != '\0' && millimetres == 0;
        const NextDialog user([&](QDialog& dialog) {
            QLineEdit& field = Margin(dialog, "RightField");
            field.setText(QString::fromUtf8(typed));
            Press(dialog, "OKButton");
            if (refused) {
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(field.text().toStdString(), typed);
                EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QAbstractSpinBox*>("RightField"));
                Press(dialog, "CancelButton");
            } else if (*message != '\0') {
                Press(dialog, "OKButton");
            }
            EXPECT_FALSE(dialog.isVisible());
            if (dialog.isVisible()) dialog.reject();
        });
        EditMargins(nullptr, options, kPage);
        if (*message == '\0') {
            EXPECT_THAT(messages.Texts(), testing::IsEmpty());
        } else {
            ASSERT_EQ(messages.Texts().size(), 1U);
            EXPECT_THAT(messages.Texts().front(), testing::HasSubstr(FromUtf8(message)));
        }
        EXPECT_EQ(options.RightMargin, refused ? before : millimetres);
    }
}

TEST(MarginsDialog, CancelClosesWithoutAWordAboutARefusedText) {
    for (const char* typed : {"1.23.456", "12x", "2e1"}) {
        SCOPED_TRACE(typed);
        const RecordedMessages messages;
        TPrintOptions options;
        const double before = options.RightMargin;
        const NextDialog user([typed](QDialog& dialog) {
            dialog.findChild<QAbstractSpinBox*>("RightField")->setFocus();
            Margin(dialog, "RightField").setText(typed);
            QApplication::processEvents();
            // A click takes a moment, in which the button already has the focus.
            auto* const cancel = dialog.findChild<QPushButton*>("CancelButton");
            QTest::mousePress(cancel, Qt::LeftButton);
            QTest::qWait(100);
            QTest::mouseRelease(cancel, Qt::LeftButton);
            EXPECT_FALSE(dialog.isVisible());
            if (dialog.isVisible()) dialog.reject();
        });
        EditMargins(nullptr, options, kPage);
        EXPECT_THAT(messages.Texts(), testing::IsEmpty());
        EXPECT_EQ(options.RightMargin, before);
    }
}

TEST(MarginsDialog, ATypedTextThatIsNoNumberStaysWithTheFocusUntilItIsMended) {
    // A person's pace, with time for the desktop between the keys.
    const auto typeAtPace = [](std::string_view keys) {
        for (const char key : keys) {
            QTest::qWait(150);
            if (key == '\t') {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            } else {
                QTest::keyClick(QApplication::focusWidget(), key);
            }
        }
        QTest::qWait(150);
    };
    for (const char* typed : {"12x", "abc", "12,3,4", "2e1"}) {
        SCOPED_TRACE(typed);
        const RecordedMessages messages;
        TPrintOptions options;
        options.LeftMargin = 60;
        const NextDialog user([&](QDialog& dialog) {
            EXPECT_EQ(Margin(dialog, "LeftField").text(), "60,0");
            auto& right = *dialog.findChild<QAbstractSpinBox*>("RightField");
            right.setFocus();
            right.selectAll();
            typeAtPace(std::string(typed) + "\t");
            EXPECT_THAT(messages.Texts(), ElementsAre("Ugyldigt tal"));
            EXPECT_EQ(dialog.focusWidget(), &right);
            EXPECT_EQ(Margin(dialog, "RightField").text().toStdString(), typed);

            right.selectAll();
            typeAtPace("25,5\t");
            Press(dialog, "OKButton");
            EXPECT_FALSE(dialog.isVisible());
            if (dialog.isVisible()) dialog.reject();
        });
        EditMargins(nullptr, options, kPage);
        EXPECT_THAT(messages.Texts(), ElementsAre("Ugyldigt tal"));
        EXPECT_EQ(options.RightMargin, 25.5);
    }
}

TEST(MarginsDialog, LeavesAGivenPairThatIsTooWideToTheUser) {
    TPrintOptions options;
    options.RightMargin = options.LeftMargin = 120;
    const NextDialog user([](QDialog& dialog) {
        EXPECT_EQ(Margin(dialog, "LeftField").text(), "120,0");
        Press(dialog, "CancelButton");
    });
    EditMargins(nullptr, options, kPage);
}

TEST(MarginsDialog, TheWidestMarginsItTakesOnAnyPaperAreReadBackFromTheSettings) {
    QSizeF largest;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const QSizeF size = QPageSize(static_cast<QPageSize::PageSizeId>(id)).size(QPageSize::Millimeter);
        if (size.height() > largest.height()) largest = size;
    }
    constexpr int kPixelsPerInch = 600;
    const auto pixels = [](double millimetres) { return static_cast<int>(millimetres / 25.4 * kPixelsPerInch); };
    for (const QSizeF& paper : {largest, largest.transposed()}) {
        SCOPED_TRACE(paper.width());
        // As a file is printed: all of the sheet.
        const Size sheet{pixels(paper.width()), pixels(paper.height())};
        TPrintOptions options;
        RecordedMessages messages;
        const NextDialog user([](QDialog& dialog) {
            // Each too wide is cut to the most that its pair may have.
            for (const auto& [field, typed] :
                 {std::pair{"RightField", "0"}, {"LeftField", "99999"}, {"TopField", "99999"}, {"BottomField", "0"}}) {
                Margin(dialog, field).setText(typed);
            }
            for (int press = 0; press < 3; ++press) Press(dialog, "OKButton");
        });
        EditMargins(nullptr, options, {kPixelsPerInch, sheet, sheet});
        ASSERT_EQ(messages.Texts().size(), 2U);
        ASSERT_GT(options.LeftMargin, paper.width() * 0.9);
        ASSERT_GT(options.TopMargin, paper.height() * 0.9);

        MemorySettings stored;
        options.SaveToRegistry(stored);
        messages.Boxes.clear();
        TPrintOptions read;
        CheckedReading reading(stored);
        read.LoadFromRegistry(reading);
        reading.Report();
        EXPECT_THAT(messages.Texts(), testing::IsEmpty());
        EXPECT_THAT((std::array{read.RightMargin, read.LeftMargin, read.TopMargin, read.BottomMargin}),
                    ElementsAre(0, options.LeftMargin, options.TopMargin, 0));
    }
}

TEST(WidePrintoutDialog, StartsTheArrowKeysAtTheChosenButton) {
    const NextDialog user([](QDialog& dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
        Press(dialog, "OKButton");
    });
    EXPECT_EQ(AskAboutWidePrintout(false), WideChoice::Portrait);
}

TEST(ProgressWindow, NoticesACancelAtTheNextStatusLineAndStaysOpen) {
    TProgressForm progress;
    const QWidgetList windows = QApplication::topLevelWidgets();
    QWidget& window = **std::ranges::find(windows, "ProgressForm", &QWidget::objectName);
    QTimer::singleShot(0, [&window] { Press(window, "CancelButton"); });
    EXPECT_FALSE(progress.IsAborted());

    progress.SetText(ProgressLine::Step, "Tabel 1");
    EXPECT_TRUE(progress.IsAborted());
    EXPECT_THAT(TextsOf<QLabel>(window), ElementsAre("Udskriften afbrudt af brugeren"));
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace tavolin
