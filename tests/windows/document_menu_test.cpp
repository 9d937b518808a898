#include <QComboBox>
#include <QFileDialog>
#include <QMenuBar>

#include "forms/fonts/fonts.h"
#include "platform/qt_text.h"
#include "support/test_files.h"
#include "window_fixture.h"

namespace tavolin {
namespace {

struct DocumentMenus : WindowTest {
    static NextDialog PickFile(const std::filesystem::path& file) {
        return NextDialog([file](QFileDialog& dialog) {
            ControlOf<QLineEdit>(dialog, "fileNameEdit").setText(PathToQString(file));
            static_cast<QDialog&>(dialog).accept();
        });
    }

    static void EditScreenFonts(const std::function<void(QDialog&)>& edit) {
        const NextDialog user([&](QDialog& dialog) {
            edit(dialog);
            Press(dialog, "OKButton");
        });
        Choose({"Fil", "Indstillinger", "Skærmskrifttyper..."});
    }

    void Restart() {
        Document.reset();
        Document = Host.NewDocument();
        Settle();
    }
};

TEST_F(DocumentMenus, TheScriptsMenusStandBetweenTheFixedOnesAndRunItsCommands) {
    EXPECT_THAT(Captions(*Window().findChild<QMenuBar*>()), ElementsAre("Fil", "Beregning", "Vindue", "Om Tavolin..."));
    const QMenu& menu = *MenuEntry({"Beregning"}).menu();
    EXPECT_THAT(Captions(menu), ElementsAre("Sider...", "Frem", "Tilbage", "-", "Klik", "Skjult", "Mere"));
    EXPECT_THAT(Captions(menu, true), ElementsAre("Sider...", "Klik", "Mere"));
    EXPECT_EQ(DocumentWindows::Of(*Document).ScriptMenuItems().size(), 7U);

    Choose({"Beregning", "Klik"});
    EXPECT_EQ(Shown("Klik"), "1");
    EXPECT_TRUE(MenuEntry({"Beregning", "Skjult"}).isEnabled());
}

TEST_F(DocumentMenus, NextAndPreviousStepThroughAListOfForms) {
    Choose({"Beregning", "Sider..."});
    Keys("1100");
    Choose({"Beregning", "Frem"});
    EXPECT_EQ(QApplication::activeWindow(), &Window("Side2"));
    EXPECT_EQ(Value("Loen"), "1100");
    Choose({"Beregning", "Tilbage"});
    EXPECT_EQ(Field("Loen", "Side1").selectedText(), "1100");
    EXPECT_EQ(QApplication::activeWindow(), &Window("Side1"));
    EXPECT_THAT(Captions(*MenuEntry({"Vindue"}).menu()), ElementsAre("Indkomst", "Side 1", "Side 2"));
}

TEST_F(DocumentMenus, ClearingRemovesTheScriptsMenusAndTheWindowEntries) {
    Click(Field("Renter"));
    EXPECT_THAT(Captions(*MenuEntry({"Fil", "Udskriv"}).menu()), ElementsAre("Indkomst", "Renter && gebyrer"));
    Document->View().ClearScriptMenu();
    EXPECT_THAT(Captions(*Window().findChild<QMenuBar*>()), ElementsAre("Fil", "Vindue", "Om Tavolin..."));
    EXPECT_THAT(Captions(*MenuEntry({"Vindue"}).menu()), IsEmpty());
    Key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_THAT(OpenWindows(), ElementsAre("Hoved"));
}

TEST_F(DocumentMenus, TheApplicationsCommandsGetTheValueBeingTyped) {
    struct Command {
        QStringList Path;
        const char* Asked;
        bool Commits;
    };
    const Command commands[] = {
        {{"Fil", "Udskriftsliste..."}, "PrintSelectedForms", true},
        {{"Fil", "Udskriv", "Indkomst"}, "Print Indkomst", true},
        {{"Fil", "Excel", "Eksporter denne form til Excel"}, "Export Indkomst", true},
        {{"Fil", "Excel", "Eksporter basisoplysninger til Excel..."}, "ExportBaseDataToExcel", true},
        {{"Fil", "Excel", "Importer basisoplysninger fra Excel..."}, "ImportBaseDataFromExcel", true},
        {{"Fil", "Noter", "Udskriv alle noter"}, "PrintAllNotes", true},
        {{"Fil", "Indstillinger", "Udskriftsindstillinger..."}, "EditPrintOptions", false},
        {{"Fil", "Indstillinger", "Opstartsbibliotek..."}, "SelectStartFolder", false},
        {{"Fil", "Indstillinger", "Senest åbnede filer..."}, "SetupRecentFiles", false},
        {{"Fil", "Indstillinger", "Printer opsætning..."}, "SetUpPrinter", false},
        {{"Om Tavolin..."}, "ShowAboutBox", false},
    };
    int amount = 0;
    for (const Command& command : commands) {
        TypeInto("Loen", QString::number(++amount));
        Choose(command.Path);
        EXPECT_THAT(std::exchange(Host.Asked, {}), ElementsAre(command.Asked));
        EXPECT_EQ(Value("Loen") == std::to_string(amount), command.Commits) << command.Asked;
    }
}

TEST_F(DocumentMenus, InsertNoteIsOfferedInInputFieldsOnly) {
    EXPECT_TRUE(MenuEntry({"Fil", "Indsæt note..."}).isEnabled());
    Click(Field("Gift"));
    EXPECT_FALSE(MenuEntry({"Fil", "Indsæt note..."}).isEnabled());
}

TEST_F(DocumentMenus, FilesAreChosenForImportAndForSaving) {
    WriteTestFile(Host.StartFolder() / "tal.txt", "Loen = 1200\r\n");
    {
        const NextDialog user([](QFileDialog& dialog) {
            QLineEdit& name = ControlOf<QLineEdit>(dialog, "fileNameEdit");
            EXPECT_EQ(name.text(), "*.txt");
            static_cast<QDialog&>(dialog).accept();
            EXPECT_TRUE(dialog.isVisible()) << "A pattern is no file name";
            name.setText("tal.txt");
            static_cast<QDialog&>(dialog).accept();
        });
        Choose({"Fil", "Indlæs tekstfil..."});
    }
    EXPECT_EQ(Shown("Sum"), "1.200");

    {
        const NextDialog user([](QFileDialog& dialog) {
            EXPECT_EQ(ControlOf<QLineEdit>(dialog, "fileNameEdit").text(), "*.tvk");
            static_cast<QDialog&>(dialog).accept();
            EXPECT_TRUE(dialog.isVisible()) << "A pattern is no file name";
            dialog.reject();
        });
        Choose({"Fil", "Gem &som..."});
    }
    EXPECT_THAT(NamesInFolder(Host.StartFolder()), ElementsAre("tal.log", "tal.txt"));

    const NextDialog user = PickFile("Hansen");
    Choose({"Fil", "Gem &som..."});
    EXPECT_TRUE(exists(Host.StartFolder() / "Hansen.tvk"));
    EXPECT_EQ(Window().windowTitle(), "Hansen   Indkomst");
}

TEST_F(DocumentMenus, APickedSchemeRestylesTheOpenFormsAndSurvivesARestart) {
    Host.Schemes.LoadText(
        "<ScreenFonts><Stor><NegSign>0</NegSign><KB1><FontName>Arial</FontName><FontSize>20</FontSize></KB1>"
        "<DEF><FontName>Arial</FontName><FontSize>20</FontSize></DEF></Stor></ScreenFonts>");
    const int height = Field("Sum").height();
    Keys("-1234");
    EditScreenFonts(
        [](QDialog& dialog) { QTest::keyClick(&ControlOf<QComboBox>(dialog, "SchemeSelectBox"), Qt::Key_End); });
    EXPECT_EQ(Shown("Sum"), "(1.234)");
    EXPECT_GT(Field("Sum").height(), height);

    Restart();
    EXPECT_GT(Field("Sum").height(), height);
}

}  // namespace
}  // namespace tavolin
