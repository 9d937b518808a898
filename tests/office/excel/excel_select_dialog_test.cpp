#include "office/excel/excel_select_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>

#include "core/encoding.h"
#include "office/excel/xlsx_fixture.h"
#include "platform/qt_text.h"
#include "support/modal_dialogs.h"

namespace tavolin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ExcelPicker : public testing::Test, protected ExcelSession {
protected:
    std::filesystem::path Listed(const std::string& name, const std::string& rows = {}) {
        Excel.Open(WriteTestFile(Folder / name, XlsxFixture{rows}.Bytes()));
        return Folder / name;
    }

    /// The user cancels in the end, unless the dialog has closed.
    std::optional<BaseDataSheet> Pick(ExcelSelectMode mode, const std::function<void()>& user) {
        const NextDialog next([&](QDialog& dialog) {
            fDialog = &dialog;
            user();
            if (dialog.isVisible()) QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        return SelectBaseDataSheet(Excel, mode, Folder.Path());
    }

    template <typename Widget>
    Widget& Find(const char* name) const {
        return *fDialog->findChild<Widget*>(name);
    }
    void Press(const char* button) const { Find<QPushButton>(button).click(); }
    bool IsEnabled(const char* button) const { return Find<QPushButton>(button).isEnabled(); }
    void Choose(const char* list, int row) const { Find<QListWidget>(list).setCurrentRow(row); }
    /// The chosen item is in brackets.
    std::string Items(const char* name) const {
        QStringList texts;
        for (const QListWidgetItem* item : Find<QListWidget>(name).findItems("", Qt::MatchContains))
            texts << (item->isSelected() ? '[' + item->text() + ']' : item->text());
        return texts.join(' ').toStdString();
    }
    std::string Columns() const {
        return (Find<QComboBox>("FieldNameBox").currentText() + Find<QComboBox>("ValueBox").currentText())
            .toStdString();
    }

private:
    QDialog* fDialog = nullptr;
};

TEST_F(ExcelPicker, StartsOnTheActiveSheetAndGivesWhatTheUserPicks) {
    const std::filesystem::path first = Listed("a/Kunde.xlsx");
    Listed("b/Kunde.xlsx");
    const auto choice = Pick(ExcelSelectMode::Import, [&] {
        EXPECT_EQ(Items("WBListbox"), "Kunde.xlsx (a) [Kunde.xlsx (b)]");
        EXPECT_EQ(Items("WSListbox"), "Data [Andet]");
        EXPECT_FALSE(IsEnabled("NewWBButton") || IsEnabled("NewWSButton"));
        Choose("WBListbox", 0);
        Choose("WSListbox", 0);
        Find<QRadioButton>("ExcelDates").click();
        for (const char* row : {"0", "-1", "abc", "1.5", "", "3000000000", " 3 "}) {
            Find<QLineEdit>("RowField").setText(row);
            Press("OKButton");
        }
    });
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>(6, "Der skal indtastes et tal >= 1 som første række!"_dk));
    ASSERT_TRUE(choice);
    EXPECT_THAT(*choice, testing::FieldsAre(first, "Data", 1, 2, 3, true));
    EXPECT_THAT(*Pick(ExcelSelectMode::Import, [&] { Press("OKButton"); }),
                testing::FieldsAre(first, "Data", 1, 2, 2, false));
    const auto grouped = Pick(ExcelSelectMode::Import, [&] {
        Find<QLineEdit>("RowField").setText("1.000");
        Press("OKButton");
    });
    EXPECT_THAT(*grouped, testing::FieldsAre(first, "Data", 1, 2, 1000, false));
}

TEST_F(ExcelPicker, HeadersChooseTheColumnsAndTheNameColumnWins) {
    const std::pair<std::string, const char*> cases[] = {
        {TextRow(1, {"", "", " felt_navn ", "", "", "Værdi"}), "CF"},
        {TextRow(1, {"VAERDI"}), "BA"},
        {TextRow(1, {"", "FELT_NAVN", "", "", "FELTNAVN"}), "EF"},
        {TextRow(1, {"", "VARDI", "FELT NAVN"}) + TextRow(2, {"", "FELTNAVN"}), "AB"},
        {R"(<row><c r="Z1" t="str"><v>FELTNAVN</v></c></row>)", "ZY"},
    };
    for (const auto& [rows, columns] : cases) {
        Listed("Kunde.xlsx", rows);
        Pick(ExcelSelectMode::Import, [&] {
            Choose("WSListbox", 0);
            EXPECT_EQ(Columns(), columns);
        });
    }
    Pick(ExcelSelectMode::Import, [&] {
        QTest::keyClick(&Find<QComboBox>("ValueBox"), Qt::Key_Down);
        EXPECT_EQ(Columns(), "ZY");
        QTest::keyClick(&Find<QComboBox>("FieldNameBox"), Qt::Key_Up);
        EXPECT_EQ(Columns(), "YZ");
    });
}

TEST_F(ExcelPicker, NewWorkbooksAndSheetsWaitForTheExport) {
    const auto choice = Pick(ExcelSelectMode::Export, [&] {
        EXPECT_FALSE(IsEnabled("OKButton"));
        Press("NewWSButton");
        for (const char* name : {"Ny", "Anden"}) {
            NameToGive = Folder / name;
            Press("NewWBButton");
        }
        Press("NewWSButton");
        Press("RefreshWSButton");
        EXPECT_EQ(Items("WBListbox"), "[Ny.xlsx] Anden.xlsx");
        EXPECT_EQ(Items("WSListbox"), "Ark1 [Ark2]");
        Press("OKButton");
    });
    ASSERT_TRUE(choice);
    EXPECT_THAT(NamesInFolder(Folder.Path()), IsEmpty());
    EXPECT_TRUE(Excel.Export(choice->File, [&](Workbook&) { return choice->SheetName; }));
    EXPECT_THAT(Workbook(ReadTestFile(Folder / "Ny.xlsx")).SheetNames(), ElementsAre("Ark1", "Ark2"));
}

TEST_F(ExcelPicker, OpensOnlyWorkbooksThatCanBeRead) {
    const auto open = [&](const std::string& name, const std::string& bytes) {
        const NextDialog files([&](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(PathToQString(Folder / name));
            static_cast<QDialog&>(dialog).accept();
        });
        WriteTestFile(Folder / name, bytes);
        Press("OpenWBButton");
    };
    EXPECT_FALSE(Pick(ExcelSelectMode::Import, [&] {
        open("Skadet.xlsx", "PK");
        open("Søren.xlsx", XlsxFixture().Bytes());
        EXPECT_EQ(Items("WBListbox"), "[Søren.xlsx]");
        EXPECT_TRUE(IsEnabled("OKButton"));
    }));
    EXPECT_THAT(Messages.Texts(), ElementsAre(HasSubstr("Skadet.xlsx")));
}

TEST_F(ExcelPicker, AVanishedWorkbookLeavesNoSheetsToPick) {
    const std::filesystem::path first = Listed("A.xlsx");
    Listed("B.xlsx");
    Pick(ExcelSelectMode::Export, [&] {
        std::filesystem::remove(first);
        Choose("WBListbox", 0);
        EXPECT_EQ(Items("WSListbox") + Columns(), "");
        EXPECT_FALSE(IsEnabled("OKButton"));
        Press("RefreshWBButton");
        EXPECT_EQ(Items("WBListbox"), "[B.xlsx]");
        EXPECT_TRUE(IsEnabled("OKButton"));
    });
    EXPECT_THAT(Messages.Texts(), ElementsAre(HasSubstr("Filen findes ikke")));
}

}  // namespace
}  // namespace tavolin
