#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "platform/file_dialogs.h"
#include "platform/guarded_slot.h"
#include "platform/qt_messages.h"
#include "support/modal_dialogs.h"
#include "support/recorded_messages.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

TEST(QtMessages, ShowsPlainTextAndGivesTheAnswer) {
    QtMessages messages;
    const MessageBox question{.Text = "<b>Sag</b> er ændret"_dk, .Buttons = MessageButtons::YesNoCancel};
    NextDialog refusal([](QMessageBox& box) {
        EXPECT_EQ(box.text(), "<b>Sag</b> er ændret");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(messages.Show(question), Answer::No);

    NextDialog escape([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(messages.Show(question), Answer::Cancel);
}

TEST(QtMessages, AYesOrNoQuestionAnswersNoUnlessYesIsChosen) {
    QtMessages messages;
    const MessageBox question{.Text = "Gem alligevel?", .Buttons = MessageButtons::YesNo};
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        NextDialog keying([&](QMessageBox& box) {
            EXPECT_EQ(box.buttons().size(), 2);
            QTest::keyClick(&box, key);
        });
        EXPECT_EQ(messages.Show(question), Answer::No) << key;
    }
    NextDialog consent([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(messages.Show(question), Answer::Yes);
}

TEST(QtMessages, ALongListScrollsWithinTheScreenWithItsButtonInSight) {
    QtMessages messages;
    std::string text = "Disse indstillinger kunne ikke bruges:";
    for (int line = 0; line < 130; ++line)
        text += "\nIndstillingen Screen\\T" + std::to_string(line) + "\\FGColor er gemt forkert";
    for (const std::string& shown : {text, std::string("Kort")}) {
        NextDialog check([&](QMessageBox& box) {
            const QRect screen = box.screen()->availableGeometry();
            ASSERT_LT(screen.height(), 1000);
            EXPECT_LE(box.frameGeometry().height(), screen.height());
            EXPECT_LE(box.frameGeometry().width(), screen.width());
            QAbstractButton* const ok = box.button(QMessageBox::Ok);
            EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
            EXPECT_EQ(box.findChild<QScrollArea*>() != nullptr, shown.size() > 4);
            ok->click();
        });
        EXPECT_EQ(messages.Show({.Text = shown, .Icon = MessageIcon::Warning}), Answer::Ok);
    }
}

TEST(FileDialogs, SavingAddsTheDefaultExtension) {
    const PrivateFolder folder;
    NextDialog typing([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.nameFilters(), (QStringList{"Beregninger (*.tvk *.tvd)", "Alle filer (*)"}));
        auto* const name = dialog.findChild<QLineEdit*>("fileNameEdit");
        name->setText("Søren");
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(AskFileToSave(nullptr, {.Filter = "Beregninger (*.tvk)|*.TVK;*.tvd|Alle filer|*.*",
                                      .DefaultExtension = "tvk",
                                      .Folder = folder.Path()}),
              folder / "Søren.tvk");
}

TEST(FileDialogs, BrowsingStartsAtTheGivenFolder) {
    const PrivateFolder folder;
    NextDialog choice([](QDialog& dialog) { dialog.accept(); });
    EXPECT_EQ(BrowseForFolder(nullptr, "Titel", folder.Path()), folder.Path());
    NextDialog cancel([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(BrowseForFolder(nullptr, "Titel", folder.Path()));
}

TEST(GuardedSlot, ShowsWhatASlotThrows) {
    RecordedMessages messages;
    QLineEdit edit;
    ConnectGuarded(&edit, &QLineEdit::textChanged, &edit, "EditChange",
                   [](const QString& text) { throw ETavoExcpt(Error::None, text.toStdString()); });
    edit.setText("abc");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"abc"});
}

}  // namespace
}  // namespace tavolin
