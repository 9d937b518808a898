#include <limits>
#include <tuple>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <gmock/gmock.h>

#include "app/running_app.h"
#include "app/user_folder.h"
#include "core/encoding.h"
#include "core/files/paths.h"
#include "core/text.h"
#include "document/document.h"
#include "document/document_options.h"
#include "document/file/saving.h"
#include "platform/registry.h"
#include "support/modal_dialogs.h"
#include "support/test_files.h"
#include "windows/document_windows.h"

namespace tavolin {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr DanishText kMendedHeading =
    "Disse indstillinger kunne ikke bruges, og hver er sat tilbage til sin standardværdi:"_dk;
const std::string kWrongType = " er gemt med en forkert type";

/// The options file as the program keeps it, with its values open to the test.
struct OptionsFile : TZQRegistry {
    using Settings::Value;
    using TZQRegistry::TZQRegistry;

    Value Get(std::string_view key, std::string_view name) const { return Read(key, name); }
};

struct MainWindow : testing::Test, RunningApp {
    /// Leaves no document open.
    fs::path SaveCalculation(const fs::path& name, std::string_view client, std::vector<DateRange> periods = {}) {
        const fs::path file = Installation.WriteFile(name, "");
        Space->NewDocument(2023, periods);
        EXPECT_EQ(Space->Document()->SetVarValue("Navn", client), Error::None);
        Space->Document()->SetFilePath(file);
        EXPECT_TRUE(SaveDoc(*Space->Document()) && Space->CloseDocument());
        return file;
    }

    QList<QAction*> RecentItems() const {
        QMenu& menu = ControlOf<QMenu>(*Window, "Filer1");
        menu.popup({});
        menu.close();
        QList<QAction*> items = menu.actions();
        items.removeIf([](const QAction* item) { return item->objectName() != "RecentFile"; });
        return items;
    }

    std::string Client() const { return Space->Document()->GetVarText("Navn"); }

    /// A document reads its own options when it opens, and writes them back when it closes.
    void UseDocument() {
        Space->NewDocument(2023, {});
        ASSERT_TRUE(Space->Document());
        ASSERT_TRUE(Space->CloseDocument());
    }
};

TEST_F(MainWindow, ANewDocumentStartsUnnamedFromTheBaseCalculationOfTheYearChosenLast) {
    Start();
    SaveCalculation("Data/2023.tvd", "Standard");
    {
        const NextDialog user([](QDialog& dialog) {
            Type(dialog, Qt::Key_Down);
            Type(dialog, Qt::Key_Return);
        });
        Choose("Ny2");
    }
    EXPECT_EQ(Client(), "Standard");
    EXPECT_EQ(Space->Document()->GetFilePath(), "");

    ASSERT_TRUE(Space->CloseDocument());
    SaveCalculation(Space->UserFolder() / "2023.tvd", "Egen");
    Start();
    const NextDialog user([](QDialog& dialog) { Type(dialog, Qt::Key_Return); });
    Choose("Ny2");
    EXPECT_EQ(Client(), "Egen");
    EXPECT_THAT(Shown.Texts(), IsEmpty());
}

TEST_F(MainWindow, ThePeriodDialogDividesANewDocument) {
    Start();
    const NextDialog user([](QDialog& years) {
        const NextDialog next([](QDialog& periods) {
            const NextDialog last([](QDialog& entry) { Press(entry, "OKButton"); });
            Press(periods, "InsertButton");
            Press(periods, "OKButton");
        });
        Press(years, "PeriodButton");
    });
    Choose("Ny2");
    ASSERT_EQ(Space->Document()->Periods().size(), 2U);
    EXPECT_EQ(FormatPeriodText(Space->Document()->Periods()[1]->Period()), "02.01.2024 - 31.12.2024");
}

TEST_F(MainWindow, OpensFromTheStartFolderWithTheFilesYearAndPeriods) {
    Start();
    const fs::path file =
        SaveCalculation("Kunder/a.tvk", "Holm",
                        {ParsePeriodText("01.01.2023 - 30.06.2023"), ParsePeriodText("01.07.2023 - 31.12.2023")});
    {
        const NextDialog user([&](QFileDialog& dialog) {
            dialog.setDirectory(file.parent_path().c_str());
            static_cast<QDialog&>(dialog).accept();
        });
        Choose("OptionsItem");
    }
    Start();
    const NextDialog user([](QFileDialog& dialog) {
        auto* const name = dialog.findChild<QLineEdit*>("fileNameEdit");
        EXPECT_EQ(name->text(), "*.tvk");
        static_cast<QDialog&>(dialog).accept();
        EXPECT_TRUE(dialog.isVisible()) << "A pattern is no file name";
        name->setText("a.tvk");
        static_cast<QDialog&>(dialog).accept();
    });
    Choose("Aabn1");
    EXPECT_EQ(Client(), "Holm");
    EXPECT_EQ(Space->Document()->Year(), 2023);
    EXPECT_EQ(Space->Document()->Periods().size(), 2U);
    EXPECT_THAT(RecentItems(), IsEmpty());
}

TEST_F(MainWindow, ARecentFileTakesThePlaceOfTheOpenDocumentUnlessTheUserKeepsThat) {
    Start();
    const fs::path first = SaveCalculation("A & Søn.tvk", "Holm");
    const fs::path second = SaveCalculation("b.tvk", "Lund");
    Space->HistoryList().SetOptions({.ShowPath = false});
    Start({.Start = {.Document = second}});
    ASSERT_EQ(RecentItems().size(), 1);
    EXPECT_EQ(RecentItems()[0]->text(), "A && Søn.tvk");

    Space->Document()->SetModified();
    Shown.Answers = {Answer::Cancel, Answer::Cancel, Answer::No};
    RecentItems()[0]->trigger();
    Choose("Afslut1");
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Client(), "Lund");

    RecentItems()[0]->trigger();
    EXPECT_EQ(Client(), "Holm");
    EXPECT_THAT(Space->HistoryList().Files(), ElementsAre(second));
    EXPECT_EQ(Shown.Boxes.size(), 3U);
}

/// A file gone since it was listed keeps its place until the next start, which lists only files that are there.
TEST_F(MainWindow, ARecentFileThatIsGoneIsNamedWhenItIsChosen) {
    Start();
    const fs::path file = SaveCalculation("a.tvk", "Holm");
    ASSERT_EQ(RecentItems().size(), 1);
    fs::remove(file);
    RecentItems()[0]->trigger();
    EXPECT_THAT(Shown.Texts(), ElementsAre(PathText(file) + " kunne ikke læses: Filen findes ikke"_dk));
    EXPECT_EQ(Space->Document(), nullptr);
    EXPECT_EQ(RecentItems().size(), 1);

    Start();
    EXPECT_THAT(RecentItems(), IsEmpty());
}

TEST_F(MainWindow, ClosingTheMainFormClosesTheDocument) {
    Start();
    Space->NewDocument(2024);
    const QPointer<QWidget> form = DocumentWindows::Of(*Space->Document()).MainWindow();
    form->close();
    EXPECT_EQ(Space->Document(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST_F(MainWindow, ADocumentThatCannotBeOpenedLeavesNoneBehind) {
    Start();
    const fs::path file = SaveCalculation("a.tvk", "Holm");
    const fs::path gone = Installation.Folder() / "gone.tvk";
    Space->OpenDocument({.Document = gone});
    Space->OpenDocument({.Document = Installation.Folder() / "Data"});
    Space->OpenDocument({.Document = file / "b.tvk"});
    Space->OpenDocument({.Document = Installation.WriteFile("damaged.tvk", "Hej")});
    Space->NewDocument(1999);
    // A file that is not there is named, and has no format error.
    EXPECT_THAT(
        Shown.Texts(),
        ElementsAre(
            PathText(gone) + " kunne ikke læses: Filen findes ikke"_dk,
            PathText(Installation.Folder() / "Data") + " kunne ikke læses: Navnet er en mappe og ikke en fil"_dk,
            PathText(file / "b.tvk") + " kunne ikke læses: En del af stien er en fil og ikke en mappe"_dk,
            TErrorTable::FindMessage(Error::DocumentFormat), TErrorTable::FindMessage(Error::YearNotInstalled)));
    EXPECT_EQ(Space->Document(), nullptr);

    fs::remove(Installation.Folder() / "Data/Script.sdf");
    Start({.Start = {.Document = file}});
    EXPECT_THAT(Shown.Texts().back(), HasSubstr("Script.sdf"));
    EXPECT_EQ(Space->Document(), nullptr);
}

TEST_F(MainWindow, ACalculationWhoseNotesAreCutOpensWithItsValuesAndSaysSo) {
    Start();
    const fs::path file = SaveCalculation("Holm.tvk", "Holm");
    const std::string notes = NotesSection("NOTE\tNavn\tCIT\tRing til kunden\t\n");
    WriteTestFile(file, ReadTestFile(file) + notes.substr(0, notes.size() - 5));
    Space->OpenDocument({.Document = file});
    EXPECT_THAT(Shown.Texts(), ElementsAre("Noterne i " + PathText(file) +
                                           " kunne ikke læses.\nBeregningen er åbnet uden noter og uden navn, så "
                                           "filen ikke overskrives."_dk));
    EXPECT_EQ(Client(), "Holm");
    EXPECT_EQ(Space->Document()->DocumentName(), "(Uden navn)");
    EXPECT_THAT(Space->HistoryList().Files(), ElementsAre(file));
}

TEST_F(MainWindow, ABadPictureAndBadSchemesAreReportedAndOtherwiseLeftAlone) {
    Start();
    const fs::path file = SaveCalculation("a.tvk", "Holm");
    Window->close();
    Window.reset();
    const fs::path schemes = WriteTestFile(Space->UserFolder() / "Colorschemes.xml", "<ScreenFonts><Min>");
    Installation.Set({"Kunde", "Baggrundsbillede"}, Installation.WriteFile("Data/Hav.bmp", "BM").filename().string());

    Start({.Minimised = true, .Start = {.Document = file}});
    EXPECT_THAT(Shown.Texts(), ElementsAre(HasSubstr("Colorschemes.xml"), HasSubstr("Hav.bmp")));
    EXPECT_FALSE(ControlOf<QLabel>(*Window, "MainWinBackground").pixmap().isNull());
    EXPECT_TRUE(Window->isMinimized());
    EXPECT_EQ(Client(), "Holm");
    Choose("Afslut1");
    EXPECT_EQ(ReadTestFile(schemes), "<ScreenFonts><Min>");
}

TEST_F(MainWindow, TheMainWindowsOptionsOfAnotherTypeAreAllMendedAndReportedInOneBox) {
    const fs::path folder = Installation.Folder() / "";
    const fs::path gone = Installation.Folder() / "gone.tvk";
    Stored.WritePath("", "Startbibliotek", folder);
    Stored.WriteString("", "LastTaxYear", "2023");
    Stored.WriteString("", "FilListeLgd", "6");
    Stored.WriteString("", "HistFilVisSti", "ja");
    Stored.WriteFloat("", "Fil0", 1.5);
    Stored.WritePath("", "Fil1", gone);
    Start();
    EXPECT_THAT(Shown.Texts(),
                ElementsAre(std::string(kMendedHeading) +
                            "\nSenest åbnede filer: antal filer (FilListeLgd) er gemt med en forkert type"
                            "\nSenest åbnede filer: Vis fuldt stinavn (HistFilVisSti) er gemt med en "
                            "forkert type\nIndstillingen Fil0 er gemt med en forkert type"
                            "\nIndstillingen LastTaxYear er gemt med en forkert type"_dk));
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Space->StartFolder(), folder);
    // Mended at once, so that a start that goes no further does not tell of them again.
    EXPECT_EQ(Stored.Get("", "LastTaxYear"), MemorySettings::Value(0));
    EXPECT_EQ(Stored.Get("", "FilListeLgd"), MemorySettings::Value(4));
    EXPECT_EQ(Stored.Get("", "HistFilVisSti"), MemorySettings::Value(1));
    EXPECT_EQ(Stored.Get("", "Fil0"), MemorySettings::Value());
    EXPECT_EQ(Stored.Get("", "Fil1"), MemorySettings::Value(gone.native()));

    Shown.Boxes.clear();
    Start();
    EXPECT_THAT(Shown.Texts(), IsEmpty());
    Choose("Afslut1");
    EXPECT_EQ(Stored.Get("", "FilListeLgd"), MemorySettings::Value(4));
    EXPECT_EQ(Stored.Get("", "Startbibliotek"), MemorySettings::Value(folder.native()));
}

TEST_F(MainWindow, AHugeLengthOfTheRecentFilesListIsMendedWithoutReadingItsSlots) {
    Stored.WriteInteger("", "FilListeLgd", 2147483647);
    // A start that reads the slots up to that length fails here rather than taking minutes.
    Stored.ReadsLeft = 1000;
    Start();
    EXPECT_THAT(Shown.Texts(), ElementsAre(std::string(kMendedHeading) +
                                           "\nSenest åbnede filer: antal filer (FilListeLgd) har en ugyldig værdi"_dk));
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Stored.Get("", "FilListeLgd"), MemorySettings::Value(4));
}

TEST_F(MainWindow, EveryStoredOptionOfAnotherTypeIsReportedOnceAndGetsItsOwnDefault) {
    Installation.WriteFile("Data/Colorschemes.xml",
                           "<ScreenFonts> <Default> <NegColor> 2097328 </NegColor>"
                           "  <DEF> <FontName> Arial </FontName> <FontSize> 11 </FontSize> <FontStyle> 2 </FontStyle>"
                           "  </DEF> <WBG> <BGColor> 0 </BGColor> </WBG> <RO> <FGColor> 5 </FGColor> </RO>"
                           "</Default> </ScreenFonts>"
                           "<PrintFonts> <Default> <NegSign> 0 </NegSign> <NegColor> 128 </NegColor> </Default>"
                           "</PrintFonts>");
    const MemorySettings defaults = DefaultOptions();
    EXPECT_EQ(defaults.Get("", "CascadeForms"), MemorySettings::Value(1));
    EXPECT_EQ(defaults.Get("", "NoteTarget"), MemorySettings::Value(3));
    EXPECT_EQ(defaults.Get("", "TopMargin"), MemorySettings::Value(20.0));
    EXPECT_EQ(defaults.Get("Screen", "NegColor"), MemorySettings::Value(2097328));
    EXPECT_EQ(defaults.Get("Screen\\DEF", "FontName"), MemorySettings::Value("Arial"));
    EXPECT_EQ(defaults.Get("Screen\\WBG", "BGColor"), MemorySettings::Value(-1));
    EXPECT_EQ(defaults.Get("Print", "NegColor"), MemorySettings::Value(128));
    EXPECT_THAT(Shown.Texts(), IsEmpty());

    std::vector<std::pair<std::string, std::string>> names = defaults.Names();
    // The main window's 5, the document's 12, and 3 for each font set with 4 for each font role and 2 for each
    // colour role.
    ASSERT_EQ(names.size(), 5 + 12 + 2 * (3 + 10 * 4 + 8 * 2));
    names.emplace_back("", "Fil0");
    for (const auto& [key, name] : names) {
        const std::string path = key.empty() ? name : key + '\\' + name;
        SCOPED_TRACE(path);
        const MemorySettings::Value stored = defaults.Get(key, name);
        const bool isPath = name == "Startbibliotek" || name == "Fil0";
        const bool isText = isPath || std::holds_alternative<std::string>(stored);
        Stored.Put(key, name, isText ? MemorySettings::Value(7) : "roed");
        Shown.Boxes.clear();
        Start();
        UseDocument();
        // Named by the dialog or menu that sets it; nobody sets these by hand.
        const bool unshown = name == "LastTaxYear" || name == "Fil0" || name == "Collate";
        EXPECT_THAT(Shown.Texts(), ElementsAre(AllOf(StartsWith(std::string(kMendedHeading) + '\n'),
                                                     unshown ? EndsWith("\nIndstillingen " + path + kWrongType)
                                                             : EndsWith(" (" + path + ")" + kWrongType))));
        // A path has no default: it is forgotten, and the start folder is then stored as a first start stores it.
        const MemorySettings::Value mended = isPath ? MemorySettings::Value() : stored;
        EXPECT_EQ(Stored.Get(key, name), mended);
        Choose("Afslut1");
        EXPECT_EQ(Stored.Get(key, name), name == "Fil0" ? mended : stored);
    }
    Shown.Boxes.clear();
    Start();
    UseDocument();
    EXPECT_THAT(Shown.Texts(), IsEmpty());

    // The values after one of another type are still read, and so not written over with their defaults.
    Stored.WriteString("", "CascadeForms", "ja");
    Stored.WriteFloat("", "LeftMargin", 12.5);
    Stored.WriteString("Screen", "NegColor", "roed");
    Stored.WriteInteger("Print\\DEF", "FontSize", 14);
    Start();
    UseDocument();
    EXPECT_THAT(Shown.Texts(),
                ElementsAre(std::string(kMendedHeading) +
                            "\nIndstillinger: Autoarranger vinduer (CascadeForms) er gemt med en forkert type"
                            "\nSkærmskrifttyper: Negative værdier, farve (Screen\\NegColor) er gemt med en forkert "
                            "type"_dk));
    EXPECT_EQ(Stored.Get("", "LeftMargin"), MemorySettings::Value(12.5));
    EXPECT_EQ(Stored.Get("Print\\DEF", "FontSize"), MemorySettings::Value(14));
    EXPECT_EQ(Stored.Get("", "CascadeForms"), MemorySettings::Value(1));
}

TEST_F(MainWindow, EveryStoredNumberOutsideWhatTheProgramCanWriteIsMendedAndNamed) {
    const MemorySettings defaults = DefaultOptions();
    using Value = MemorySettings::Value;
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        std::string Key;
        std::string Name;
        Value Stored;
        /// Empty for a value that is kept.
        std::string Shown;
    };
    const std::string recent = "Senest åbnede filer: antal filer"_dk;
    const std::string margins = "Udskriftsindstillinger, margener: "_dk;
    const Case cases[] = {
        {"", "FilListeLgd", 17, recent},
        {"", "FilListeLgd", -1, recent},
        {"", "FilListeLgd", 16, ""},
        {"", "LastTaxYear", -2023, "Indstillingen LastTaxYear"},
        {"", "LastTaxYear", 20230, "Indstillingen LastTaxYear"},
        {"", "NoteTarget", 4, "Udskriftsindstillinger: Noter"},
        {"", "NoteTarget", 0, ""},
        {"", "PrintType", 99, "Udskriftsindstillinger: Udskrift"},
        {"", "PrintType", -1, "Udskriftsindstillinger: Udskrift"},
        {"", "PrintType", 2, ""},
        {"", "TextID", 0, "Udskriftsindstillinger: Sprog"},
        {"", "TextID", 3, "Udskriftsindstillinger: Sprog"},
        {"", "TextID", 2, ""},
        {"", "OfficeID", -1, "Udskriftsindstillinger: Kontor"},
        {"", "OfficeLanguageID", -1, "Udskriftsindstillinger: Adressesprog"},
        {"", "OfficeID", 40, ""},
        {"", "LeftMargin", 1e308, margins + "Venstre (mm)"},
        {"", "LeftMargin", -1e308, margins + "Venstre (mm)"},
        {"", "LeftMargin", kNan, margins + "Venstre (mm)"},
        {"", "RightMargin", kInfinity, margins + "Højre (mm)"_dk},
        {"", "RightMargin", -0.1, margins + "Højre (mm)"_dk},
        {"", "TopMargin", 5000.0, margins + "Top (mm)"},
        {"", "BottomMargin", 1456.5, margins + "Bund (mm)"},
        {"", "LeftMargin", 0.0, ""},
        {"", "LeftMargin", 189.9, ""},
        {"", "TopMargin", 276.9, ""},
        // What the dialog takes on a larger paper, or the same turned.
        {"", "LeftMargin", 250.0, ""},
        {"", "BottomMargin", 1400.0, ""},
        {"Screen\\DEF", "FontSize", 0, "Skærmskrifttyper: Standard / indtastningsfelter, skrifttype"_dk},
        {"Print\\DEF", "FontSize", 513, "Udskriftsskrifttyper: Standard / Indtastningsfelter / Notelinier, skrifttype"},
        {"Print\\DEF", "FontSize", 512, ""},
        {"Screen\\TOT", "FontStyle", 31, "Skærmskrifttyper: Totalfelt, skrifttype"_dk},
        {"Screen\\TOT", "FontStyle", -2, "Skærmskrifttyper: Totalfelt, skrifttype"_dk},
        {"Screen\\TOT", "FGColor", 0x1000000, "Skærmskrifttyper: Totalfelt, skriftfarve"_dk},
        {"Screen", "NegColor", -0x1000001, "Skærmskrifttyper: Negative værdier, farve"_dk},
        {"Screen", "NegColor", -1, ""},
        {"Print\\WBG", "BGColor", std::numeric_limits<std::int32_t>::min(),
         "Udskriftsskrifttyper: Vinduer, baggrundsfarve"},
        {"Print\\WBG", "BGColor", 0xFFFFFF, ""},
        {"Screen\\WBG", "BGColor", static_cast<std::int32_t>(0xFF000005), ""},
    };
    for (const auto& [key, name, value, shown] : cases) {
        const std::string path = key.empty() ? name : key + '\\' + name;
        SCOPED_TRACE(path + (shown.empty() ? " kept" : " mended"));
        Stored = defaults;
        Stored.Put(key, name, value);
        Shown.Boxes.clear();
        Start();
        UseDocument();
        const Value expected = shown.empty() ? value : defaults.Get(key, name);
        EXPECT_EQ(Stored.Get(key, name), expected);
        if (shown.empty()) {
            EXPECT_THAT(Shown.Texts(), IsEmpty());
        } else {
            const std::string named = shown.starts_with("Indstillingen") ? shown + ' ' : shown + " (" + path + ") ";
            EXPECT_THAT(Shown.Texts(),
                        ElementsAre(std::string(kMendedHeading) + '\n' + named + "har en ugyldig værdi"_dk));
        }
        Choose("Afslut1");
        EXPECT_EQ(Stored.Get(key, name), expected);
    }
}

TEST_F(MainWindow, EveryStoredTextThatIsNoValueOfItsTypeIsMendedAndNamed) {
    const MemorySettings defaults = DefaultOptions();
    using Value = MemorySettings::Value;
    struct Case {
        std::string Key;
        std::string Name;
        /// As it stands in the file after the name and "=".
        std::string Stored;
        /// Empty for a value that is kept.
        std::string Shown;
        std::string Fault;
        Value Kept = {};
    };
    const std::string invalid = "har en ugyldig værdi"_dk;
    const std::string wrongType = "er gemt med en forkert type";
    const std::string recent = "Senest åbnede filer: "_dk;
    const std::string print = "Udskriftsindstillinger: ";
    const std::string margins = "Udskriftsindstillinger, margener: "_dk;
    const std::string screen = "Skærmskrifttyper: "_dk;
    const std::string startFolder = "Indstillinger: Opstartsbibliotek";
    const Case cases[] = {
        {"", "FilListeLgd", "integer:2147483647", recent + "antal filer", invalid},
        {"", "FilListeLgd", "integer:2147483648", recent + "antal filer", invalid},
        {"", "FilListeLgd", "integer:99999999999", recent + "antal filer", invalid},
        {"", "FilListeLgd", "integer:16", "", "", 16},
        {"", "LastTaxYear", "integer:-2147483649", "Indstillingen LastTaxYear", invalid},
        {"", "LastTaxYear", "integer:2023", "", "", 2023},
        {"", "NoteTarget", "integer:abc", print + "Noter", invalid},
        {"", "PrintType", "integer: 2", print + "Udskrift", invalid},
        {"", "TextID", "integer:2x", print + "Sprog", invalid},
        {"", "OfficeID", "integer:", print + "Kontor", invalid},
        {"", "OfficeLanguageID", "integer:1.0", print + "Adressesprog", invalid},
        {"", "LeftMargin", "real:25,5", margins + "Venstre (mm)", invalid},
        {"", "LeftMargin", "real:25.5", "", "", 25.5},
        {"", "RightMargin", "real:1e309", margins + "Højre (mm)"_dk, invalid},
        {"", "RightMargin", "real:1e1", "", "", 10.0},
        {"", "TopMargin", "real:nan", margins + "Top (mm)", invalid},
        {"", "TopMargin", "real:-inf", margins + "Top (mm)", invalid},
        {"", "BottomMargin", "real:", margins + "Bund (mm)", invalid},
        {"", "BottomMargin", "integer:20", margins + "Bund (mm)", wrongType},
        {"", "HistFilVisSti", "1", recent + "Vis fuldt stinavn", wrongType},
        {"", "CascadeForms", "bool:0", "Indstillinger: Autoarranger vinduer", wrongType},
        {"", "Collate", "", "Indstillingen Collate", wrongType},
        {"", "Startbibliotek", "text:/klienter,/arkiv", startFolder, invalid},
        {"", "Startbibliotek", "@ByteArray(text:/klienter)", startFolder, wrongType},
        {"", "Startbibliotek", "\"text:/klienter,/arkiv\"", "", "", "/klienter,/arkiv"},
        {"Screen", "NegColor", "integer:0x0000FF", screen + "Negative værdier, farve"_dk, invalid},
        {"Screen", "NegColor", "integer:-1", "", "", -1},
        {"Screen", "Farveskema", "NONE", screen + "Foruddefinerede indstillinger", wrongType},
        {"Screen\\DEF", "FontName", "Arial", screen + "Standard / indtastningsfelter, skrifttype", wrongType},
        {"Print\\WBG", "BGColor", "integer:16777215.0", "Udskriftsskrifttyper: Vinduer, baggrundsfarve", invalid},
    };
    const PrivateFolder folder;
    int run = 0;
    for (const auto& [key, name, stored, shown, fault, kept] : cases) {
        const std::string path = key.empty() ? name : key + '\\' + name;
        SCOPED_TRACE(path + '=' + stored);
        // A section of the file is the first name of the key, and the rest goes before the value's name.
        const std::size_t split = key.find('\\');
        const std::string section = key.empty() ? "General" : key.substr(0, split);
        const std::string rest = split == std::string::npos ? "" : key.substr(split + 1) + '\\';
        const std::string number = std::to_string(++run);
        const fs::path file =
            WriteTestFile(folder / (number + ".conf"), '[' + section + "]\n" + rest + name + '=' + stored + '\n');
        std::optional<OptionsFile> options(std::in_place, file);
        Options = &*options;
        Shown.Boxes.clear();
        Start();
        UseDocument();
        const bool isPath = name == "Startbibliotek";
        if (shown.empty()) {
            EXPECT_THAT(Shown.Texts(), IsEmpty());
            EXPECT_EQ(options->Get(key, name), kept);
        } else {
            const std::string named = shown.starts_with("Indstillingen") ? shown + ' ' : shown + " (" + path + ") ";
            EXPECT_THAT(Shown.Texts(), ElementsAre(std::string(kMendedHeading) + '\n' + named + fault));
            // Mended at once; a path has no default, and is forgotten.
            EXPECT_EQ(options->Get(key, name), isPath ? Value() : defaults.Get(key, name));
        }
        Choose("Afslut1");
        Window.reset();
        Space.reset();
        options.reset();
        // Read by a registry of its own, since Qt remembers what it wrote to a file.
        const OptionsFile written(WriteTestFile(folder / (number + "-copy.conf"), ReadTestFile(file)));
        EXPECT_EQ(written.Get(key, name), shown.empty() ? kept : defaults.Get(key, name));
    }
}

TEST_F(MainWindow, ALineOfTheSettingsFileThatCannotBeReadIsNamedAndCostsNoOtherLineItsValue) {
    struct Case {
        /// Before "TopMargin", before the heading of the print fonts, and after them.
        std::string First;
        std::string Second = {};
        std::string Last = {};
        /// The lines named, in the file's order; none for a file that reads as it stands.
        std::vector<std::string> Named;
    };
    const Case cases[] = {
        {"ScaleToFit=integer:1\"x", "", "", {"ScaleToFit=integer:1\"x"}},
        {"ab\"cd", "", "", {"ab\"cd"}},
        {"", "\"", "", {"\""}},
        {"\"", "Startbibliotek=text:/klienter\"", "", {"\"", "Startbibliotek=text:/klienter\""}},
        {"LeftMargin=real:25\\", "", "", {"LeftMargin=real:25\\"}},
        {"", "  LeftMargin=real:25\\\r", "", {"LeftMargin=real:25\\"}},
        {"LeftMargin real:25", "", "", {"LeftMargin real:25"}},
        {"", "", "[Scr\"een]\nDEF\\FontSize=integer:12", {"[Scr\"een]", "DEF\\FontSize=integer:12"}},
        {"", "", "[Screen\\\nDEF\\FontSize=integer:12", {"[Screen\\", "DEF\\FontSize=integer:12"}},
        {"", "", "\v[Screen]\nDEF\\FontSize=integer:12", {"[Screen]", "DEF\\FontSize=integer:12"}},
        {"", "", "x[Screen]\nDEF\\FontSize=integer:12", {"x[Screen]", "DEF\\FontSize=integer:12"}},
        {"Startbibliotek=\"text:/a;b\\\\\"", "; \"", "[Screen]", {}},
    };
    const PrivateFolder folder;
    int run = 0;
    for (const auto& [first, second, last, named] : cases) {
        const std::string bytes = "[General]\n" + first + "\nTopMargin=real:30\n" + second +
                                  "\n[Print]\nDEF\\FontSize=integer:14\n" + last + '\n';
        SCOPED_TRACE(bytes);
        const std::string number = std::to_string(++run);
        const fs::path file = WriteTestFile(folder / (number + ".conf"), bytes);
        std::optional<OptionsFile> options(std::in_place, file);
        Options = &*options;
        Shown.Boxes.clear();
        Start();
        UseDocument();
        std::vector<std::string> boxes;
        if (!named.empty()) boxes.emplace_back(kMendedHeading);
        for (const std::string& line : named) boxes[0].append("\nLinjen \"" + line + "\" kan ikke læses"_dk);
        EXPECT_EQ(Shown.Texts(), boxes);
        Choose("Afslut1");
        Window.reset();
        Space.reset();
        options.reset();
        // Read by a registry of its own, since Qt remembers what it wrote to a file.
        OptionsFile written(WriteTestFile(folder / (number + "-copy.conf"), ReadTestFile(file)));
        EXPECT_EQ(written.Get("", "TopMargin"), OptionsFile::Value(30.0));
        EXPECT_EQ(written.Get("Print\\DEF", "FontSize"), OptionsFile::Value(14));
        // Written back without the lines.
        Shown.Boxes.clear();
        CheckedReading(written).Report();
        EXPECT_THAT(Shown.Texts(), IsEmpty());
    }
}

TEST_F(MainWindow, OppositeMarginsWiderThanAnyPaperBothGetTheirDefaults) {
    Stored.WriteFloat("", "LeftMargin", 800);
    Stored.WriteFloat("", "RightMargin", 656);
    Stored.WriteFloat("", "TopMargin", 800);
    Stored.WriteFloat("", "BottomMargin", 655.9);
    Start();
    Space->NewDocument(2023, {});
    ASSERT_TRUE(Space->Document());
    const TPrintOptions& print = Space->Document()->Options().Print;
    EXPECT_EQ(std::tuple(print.LeftMargin, print.RightMargin, print.TopMargin, print.BottomMargin),
              std::tuple(20.0, 20.0, 800.0, 655.9));
    EXPECT_THAT(Shown.Texts(), ElementsAre(std::string(kMendedHeading) +
                                           "\nUdskriftsindstillinger, margener: Højre (mm) (RightMargin) har en "
                                           "ugyldig værdi\nUdskriftsindstillinger, margener: Venstre (mm) (LeftMargin) "
                                           "har en ugyldig værdi"_dk));
    ASSERT_TRUE(Space->CloseDocument());
    EXPECT_EQ(Stored.Get("", "LeftMargin"), MemorySettings::Value(20.0));
}

TEST_F(MainWindow, WarnsWhenNoYearIsInstalled) {
    Installation.Remove({}, "Aarstal");
    Start();
    Choose("Ny2");
    EXPECT_THAT(Shown.Texts(), ElementsAre("Der er ikke installeret nogle skatteårsdefinitioner!"_dk));
}

TEST(ScriptErrors, ATraceNamesTheFormulaAndTheVariableAtFaultAndKeepsTheReasonWhole) {
    const std::string culprit = "PersonligIndkomstEfterArbejdsmarkedsbidragIAaret";
    RunningApp app(ReplaceAll(SmallYear(), "procedure DocInit1 { inc Init1Runs }",
                              "number Fejltest\nformula " + culprit + " = Loen / Kroner\n" +
                                  "procedure DocInit1 { set Fejltest = " + culprit + " }"));
    app.Start();
    const NextDialog user([](QDialog& dialog) { Type(dialog, Qt::Key_Return); });
    app.Choose("Ny2");
    ASSERT_EQ(app.Shown.Boxes.size(), 1U);
    EXPECT_EQ(app.Shown.Boxes[0].Text,
              "Variabel <Fejltest>\nArgument <" + culprit +
                  ">\n\n"
                  "FB::Assign() : Intern Tavolin programfejl: Aritmetisk fejl i regneudtryk\n"
                  "Division med nul\nVariabel <" +
                  culprit +
                  ">\n\n"
                  "Intern Tavolin programfejl: Aritmetisk fejl i regneudtryk\n0 måtte afbrydes"_dk);
    EXPECT_EQ(app.Space->Document(), nullptr);
}

TEST(ColorSchemes, AChangeGoesToTheUsersOwnFileWhichThenComesFirst) {
    const PrivateFolder data;
    const std::string_view installed = "<PrintFonts> </PrintFonts><ScreenFonts><Default> </Default></ScreenFonts>";
    WriteTestFile(data / "colorschemes.xml", installed);
    ColorSchemeFile schemes(data / "user", data.Path());
    schemes.SaveIfModified();
    EXPECT_FALSE(FolderExists(data / "user"));

    schemes.Tree().FindNode({"ScreenFonts"})->CreateNode("Min");
    schemes.SaveIfModified();
    EXPECT_EQ(ColorSchemeFile(data / "user", data.Path()).Tree().FindNode({"ScreenFonts"})->Children().size(), 2U);
    EXPECT_EQ(ReadTestFile(data / "colorschemes.xml"), installed);
}

TEST(UserFolder, LiesInTheUsersOwnDataFolderWhenTheProgramFolderCannotBeWritten) {
    const PrivateFolder program;
    EXPECT_EQ(MakeUserFolder(program / "Data").parent_path(), program / "Data");
    const fs::path folder = MakeUserFolder(WriteTestFile(program / "NoFolder", ""));
    EXPECT_EQ(folder, fs::path(std::getenv("XDG_DATA_HOME")) / "Tavolin");
    EXPECT_TRUE(FolderExists(folder));
}

}  // namespace
}  // namespace tavolin
