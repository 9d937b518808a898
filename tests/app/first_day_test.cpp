#include <QUrl>
#include <gmock/gmock.h>

#include "app/quitting.h"
#include "core/encoding.h"
#include "office/excel/xlsx/workbook.h"
#include "platform/qt_text.h"
#include "support/docx_checks.h"
#include "support/example_installation.h"
#include "support/pdf_reading.h"
#include "support/test_files.h"
#include "support/test_host.h"

namespace tavolin {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using Keys = std::vector<std::string>;

constexpr const char* kUnnamed = "(Uden navn)";
constexpr const char* kMainForm = "Eksempel på skatteberegning";
constexpr const char* kIncomeForm = "Klient: indkomst";
constexpr const char* kWorkbookDialog = "Vælg en projektmappe og et regneark";

/// The places of the items in the menu "Fil", which has no letters to choose by.
enum FileItem { kPrintList = 0, kSettings = 2, kImportText = 3, kExcel = 4 };
enum SubItem { kPrintOptions = 0, kExportForm = 0, kExportBaseData = 1, kImportBaseData = 2 };

/// What a new user tries with the real executable and the example installation.
/// Only ASCII is typed: for other letters xdotool changes the keyboard map, which a busy program reads too late.
struct FirstDay : testing::Test {
    void WaitForForm(const std::string& document, const char* form = kMainForm) const {
        Desktop.WaitForWindow(document + "   " + form + TitleEnd);
    }

    /// Presses keys in a window as soon as it has the focus.
    void Answer(std::string_view window, const Keys& keys) const {
        Desktop.WaitForWindow(window);
        Desktop.Press(keys);
    }

    void GiveFileName(std::string_view dialog, const std::string& name) const {
        Desktop.WaitForWindow(dialog);
        Desktop.Type(name);
        Desktop.Press({"Return"});
    }

    void ChooseInFileMenu(FileItem item, std::optional<SubItem> subItem = {}) const {
        Keys keys = {"alt+s", "Left"};
        keys.insert(keys.end(), item, "Down");
        if (subItem) {
            keys.push_back("Right");
            keys.insert(keys.end(), *subItem, "Down");
        }
        keys.push_back("Return");
        Desktop.Press(keys);
    }

    void StartCalculation() const {
        Answer("Tavolin", {"alt+f", "n"});
        Answer("Vælg et skatteår", {"Return"});
        WaitForForm(kUnnamed);
    }

    void OpenIncomeForm() const {
        WaitForForm(kUnnamed);
        Desktop.Press({"alt+s", "k", "i"});
        WaitForForm(kUnnamed, kIncomeForm);
    }

    /// The file that the desktop is handed next. It comes as a URL, which is ASCII whatever the locale.
    fs::path WaitForOpenedFile() {
        const std::string url = Desktop.WaitForOpened();
        EXPECT_THAT(url, testing::MatchesRegex("file://[ -~]*"));
        return PathFromQString(QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode).toLocalFile());
    }

    /// Gives the calculation as it is read from its file.
    std::unique_ptr<TTavoDoc> SaveAndQuit(ChildProcess& program) {
        WaitForForm(kUnnamed);
        Desktop.Press({"ctrl+s"});
        GiveFileName("Gem Tavolin beregning", "Kunde");
        WaitForForm("Kunde");
        Quit(Desktop, program);
        return Host.OpenDocument(Desktop.Home() / "Kunde.tvk");
    }

    TestHost Host{TheExample()};
    std::string Executable = InstallProgram(Host.Installation.Folder());
    std::string Couple = Host.Installation.Folder() / kExampleCouple;
    VirtualDesktop Desktop;
    /// The forms of a calculation with periods name their dates in their titles.
    std::string TitleEnd;
};

TEST_F(FirstDay, AnImportedClientGetsANoteAndIsPrintedAndSaved) {
    fs::copy(Host.Installation.Folder() / "Eksempler/Oplysninger.txt", Desktop.Home());
    ChildProcess program = Desktop.Start({Executable});
    StartCalculation();
    ChooseInFileMenu(kImportText);
    GiveFileName("Vælg en tekstfil", "Oplysninger.txt");
    Answer("Textfil indlæst", {"Return"});

    OpenIncomeForm();
    Desktop.Press({"Tab", "Tab", "ctrl+n"});
    Desktop.WaitForWindow("Note til HP.Honorar");
    Desktop.Type("To foredrag");
    Desktop.Press({"alt+b"});
    Desktop.Type("Aftenskolen\t20000\t");
    Desktop.Press({"alt+o"});
    WaitForForm(kUnnamed, kIncomeForm);
    Desktop.Press({"ctrl+w"});

    WaitForForm(kUnnamed);
    ChooseInFileMenu(kSettings, kPrintOptions);
    Answer("Udskriftsindstillinger", {"Down", "Down", "Return"});  // Notes for the client.
    WaitForForm(kUnnamed);
    ChooseInFileMenu(kPrintList);
    Answer("Vælg udskrifter", {"space", "Tab", "Tab", "space", "Tab", "space", "Return"});  // The second with notes.
    Answer("Udskriv", {"Return"});

    const auto saved = SaveAndQuit(program);
    EXPECT_EQ(saved->GetVarText("HP.Honorar"), "20000");
    EXPECT_EQ(saved->GetVarText("Restskat"), "20077");
    EXPECT_THAT(ReadTestFile(saved->GetFilePath()), HasSubstr("Aftenskolen"));

    const std::vector<std::string> pages = PdfPages(Desktop.Home() / "Udskrift.pdf");
    ASSERT_GE(pages.size(), 2U);
    EXPECT_THAT(pages.front(), AllOf(HasSubstr("Sag uden nummer"), HasSubstr("Mads Kjær"),
                                     ContainsRegex(R"(overskydende\) +20\.077)")));
    EXPECT_THAT(pages.back(), AllOf(HasSubstr("To foredrag"), ContainsRegex(R"(Aftenskolen +20\.000)")));
}

TEST_F(FirstDay, ASalaryIsSharedOutOverThePeriodsByTheirDays) {
    ChildProcess program = Desktop.Start({Executable});
    Answer("Tavolin", {"alt+f", "n"});
    Answer("Vælg et skatteår", {"Tab", "Tab", "Tab", "Up", "Tab", "space"});  // No base calculation, then periods.
    Answer("Definer dokumentets perioder", {"Tab", "Tab", "space"});
    Desktop.WaitForWindow("Ny periode");
    Desktop.Type("1-7-24");
    Desktop.Press({"Return"});
    Answer("Definer dokumentets perioder", {"shift+Tab", "space"});
    TitleEnd = "  01.01.2024 - 31.12.2024";
    OpenIncomeForm();
    Desktop.Type("366000");
    Desktop.Press({"ctrl+w"});

    const auto saved = SaveAndQuit(program);
    ASSERT_EQ(saved->Periods().size(), 2U);
    EXPECT_EQ(saved->Periods()[0]->GetVarText("HP.Løn"_dk), "182000");
    EXPECT_EQ(saved->Periods()[1]->GetVarText("HP.Løn"_dk), "184000");
}

TEST_F(FirstDay, BaseDataGoToAWorkbookAndComeBackIntoANewCalculation) {
    ChildProcess program = Desktop.Start({Executable, Couple});
    WaitForForm("Holm");
    ChooseInFileMenu(kExcel, kExportBaseData);
    Answer(kWorkbookDialog, {"Tab", "Tab", "space"});  // A new workbook.
    GiveFileName("Gem som", "Stamdata");
    Answer(kWorkbookDialog, {"shift+Tab", "Return"});
    const fs::path file = WaitForOpenedFile();
    EXPECT_EQ(file, Desktop.Home() / "Stamdata.xlsx");

    Workbook workbook(ReadTestFile(file));
    Worksheet sheet = workbook.OpenSheet("Ark1");
    EXPECT_EQ(sheet.Read({2, 1}).Text, "HP.By");
    EXPECT_EQ(sheet.Read({2, 2}).Text, "8000 Aarhus C");
    sheet.WriteText({2, 2}, "8200 Aarhus N");
    WriteTestFile(file, workbook.ToBytes());

    WaitForForm("Holm");
    Desktop.Press({"alt+F4"});
    StartCalculation();
    ChooseInFileMenu(kExcel, kImportBaseData);
    Answer(kWorkbookDialog, {"Return"});

    const auto saved = SaveAndQuit(program);
    EXPECT_EQ(saved->GetVarText("HP.By"), "8200 Aarhus N");
    EXPECT_EQ(saved->GetVarText("ÆF.Navn"_dk), "Åse Holm"_dk);
    EXPECT_EQ(saved->GetVarText("HP.Kommune"), "Aarhus");
}

TEST_F(FirstDay, AnExportedFormReachesTheSpreadsheetProgramByItsNameWhetherOrNotTheLocaleIsInstalled) {
    const fs::path calculation = Desktop.Home() / "Sørensen 2024.tvk";
    fs::copy(Couple, calculation);
    // C.UTF-8 is always there, and the Danish locale is missing where only the C locales are installed.
    for (const std::string language : {"C.UTF-8", "da_DK.UTF-8"}) {
        ChildProcess program =
            Desktop.Start({"env", "-u", "LC_ALL", "-u", "LC_CTYPE", "LANG=" + language, Executable, calculation});
        WaitForForm("Sørensen 2024");
        ChooseInFileMenu(kExcel, kExportForm);
        EXPECT_EQ(WaitForOpenedFile(), Desktop.Home() / "Sørensen 2024.xlsx") << language;
        WaitForForm("Sørensen 2024");
        Quit(Desktop, program);
    }
}

TEST_F(FirstDay, TheLetterToTheClientBecomesAWordDocument) {
    ChildProcess program = Desktop.Start({Executable, Couple});
    WaitForForm("Holm");
    ChooseInFileMenu(kSettings, kPrintOptions);
    Answer("Udskriftsindstillinger", {"Tab", "Down", "Down", "Return"});  // Word, and keep the document open.
    WaitForForm("Holm");
    Desktop.Press({"alt+u", "Down", "Down", "Down", "Return"});
    const fs::path letter = WaitForOpenedFile();
    Answer("Tavolin", {"Return"});
    WaitForForm("Holm");
    Quit(Desktop, program);

    EXPECT_EQ(letter.filename(), "Brev til klienten.docx");
    ExpectSoundDocx(letter);
    EXPECT_THAT(Outline(WordDocument(Package(ReadTestFile(letter)))),
                AllOf(HasSubstr("Kære Søren Holm og Åse Holm"), HasSubstr("Beregnet skat|\t401.124")));
}

TEST_F(FirstDay, TheNextYearStartsFromTheClosingBalancesAndLeavesTheOldFileAlone) {
    const std::string oldFile = ReadTestFile(Couple);
    ChildProcess program = Desktop.Start({Executable, Couple});
    WaitForForm("Holm");
    Desktop.Press({"alt+b", "r"});
    WaitForForm("Holm", "Skift år");
    Desktop.Press({"Tab", "space"});
    // The field has no name, so its choice list has an empty title. All amounts; closing balances become opening ones.
    Answer("", {"Down", "Down", "Down", "Return"});
    WaitForForm("Holm", "Skift år");
    Desktop.Press({"ctrl+w"});

    const auto saved = SaveAndQuit(program);
    EXPECT_EQ(saved->Year(), 2024);
    EXPECT_EQ(saved->GetVarText("V1.Lager.Primo"), "95000");
    EXPECT_EQ(saved->GetVarText("HP.Løn"_dk), "720000");
    EXPECT_EQ(saved->GetVarText("Forudbetalt"), "0");
    EXPECT_THAT(ReadTestFile(saved->GetFilePath()), HasSubstr("Hansewerk"));
    EXPECT_EQ(ReadTestFile(Couple), oldFile);
}

}  // namespace
}  // namespace tavolin
