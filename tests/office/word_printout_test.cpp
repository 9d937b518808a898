#include <functional>
#include <map>
#include <numeric>
#include <ranges>
#include <regex>
#include <set>
#include <sstream>

#include <QApplication>
#include <QPushButton>
#include <gmock/gmock.h>

#include "core/date_value.h"
#include "core/encoding.h"
#include "core/files/paths.h"
#include "core/files/system_file.h"
#include "forms/fonts/fonts.h"
#include "forms/printing/print_context.h"
#include "office/word/docx/custom_properties.h"
#include "office/word/docx/markup.h"
#include "office/word/docx/table.h"
#include "office/word/word_printout_impl.h"
#include "platform/qt_desktop.h"
#include "print/print_job.h"
#include "print/print_list.h"
#include "script/document/document_api.h"
#include "support/docx_checks.h"
#include "support/errors.h"
#include "support/example_installation.h"
#include "support/file_printer.h"
#include "support/pdf_reading.h"
#include "support/recorded_messages.h"
#include "support/test_files.h"
#include "support/windowed_host.h"

namespace tavolin {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

void PressCancelSoon() {
    QMetaObject::invokeMethod(
        qApp,
        [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* cancel = window->findChild<QPushButton*>("CancelButton")) cancel->click();
            }
        },
        Qt::QueuedConnection);
}

/// The ends of all but the last of `count` periods of nearly equal length in 2024.
std::vector<std::string> PeriodEnds(int count) {
    const std::int32_t first = TDateValue::FromParts(2024, 1, 1).DayNumber();
    std::vector<std::string> ends;
    for (int period = 1; period < count; ++period)
        ends.push_back(TDateValue(first + period * 366 / count - 1).Format());
    return ends;
}

/// The words whose middle lies between the edges, in reading order.
std::vector<PdfWord> WordsBetween(const std::vector<PdfWord>& words, double left, double right) {
    std::vector<PdfWord> inside;
    std::ranges::copy_if(words, std::back_inserter(inside), [&](const PdfWord& word) {
        const double middle = (word.Left + word.Right) / 2;
        return middle > left && middle < right;
    });
    std::ranges::stable_sort(inside, {}, [](const PdfWord& word) { return std::pair(word.Page, word.Top); });
    return inside;
}

/// The UTF-8 words of a cell, without the break opportunities that a reader does not see.
std::vector<std::string> WordsOf(const DocxCell& cell) {
    std::vector<std::string> words;
    for (const pugi::xpath_node run : cell.Node().select_nodes(".//w:t")) {
        std::string text = run.node().text().get();
        for (std::size_t at; (at = text.find("\u200B")) != std::string::npos;) text.erase(at, 3);
        for (const auto word : std::views::split(text, ' ')) {
            if (!word.empty()) words.emplace_back(word.begin(), word.end());
        }
    }
    return words;
}

/// Whether a word read in a column of figures is whole groups of three digits: a figure, or a line of one that ends
/// in a thousands point, or the line after that.
bool IsWholeGroups(const std::string& word) {
    static const std::regex groups(R"(-?\d{1,3}(\.\d{3})*\.?|(\d{3}\.)*\d{3})");
    return std::regex_match(word, groups);
}

/// The figures on the lines that hold the label, after it, in the order printed.
std::vector<std::string> FiguresAfter(const std::string& text, const std::string& label) {
    static const std::regex figure("-?[0-9][0-9.]*");
    std::vector<std::string> figures;
    // A figure that the page puts below its label, past a row of dots, belongs to it.
    std::vector<std::string> lines;
    std::istringstream page(text);
    for (std::string line; std::getline(page, line);) {
        const bool figuresOnly = line.find_first_not_of(" -.0123456789") == std::string::npos;
        if (figuresOnly && !lines.empty())
            lines.back() += line;
        else
            lines.push_back(std::move(line));
    }
    for (const std::string& line : lines) {
        const std::size_t at = line.find(label);
        if (at == std::string::npos) continue;
        const std::string rest = line.substr(at + label.size());
        for (auto each = std::sregex_iterator(rest.begin(), rest.end(), figure); each != std::sregex_iterator(); ++each)
            figures.push_back(each->str());
    }
    return figures;
}

/// Converts for real, but only notes what it is asked to open.
struct TestDesktop : QtDesktop {
    bool OpenFile(const fs::path& file) override {
        Opened.push_back(file);
        return HasPrograms;
    }
    Conversion Convert(const std::vector<fs::path>& files, std::string_view extension, const fs::path& folder,
                       const std::function<bool()>& keepWaiting) override {
        ++Conversions;
        WorkFolder = folder;
        if (CancelsConversion) PressCancelSoon();
        if (FailsConversion) return Conversion::Failed;
        return HasPrograms ? QtDesktop::Convert(files, extension, folder, keepWaiting) : Conversion::NoConverter;
    }

    bool HasPrograms = true;
    bool CancelsConversion = false;
    bool FailsConversion = false;
    std::vector<fs::path> Opened;
    int Conversions = 0;
    fs::path WorkFolder;
};

/// Prints the example's own templates.
class WordPrintout : public testing::Test {
protected:
    WordPrintout() { fPrinter.File = fOutput / "ud.pdf"; }

    void Open(const char* file) {
        fDocument.reset();
        fDocument = fHost.OpenDocument(fHost.Installation.Folder() / file);
    }

    /// Runs a print job for the menu's items of these print forms.
    Error Print(std::initializer_list<const char*> forms, PrintRoute route = PrintRoute::WordKeepOpen) {
        TPrintOptions options = fDocument->GetPrintOptions();
        options.PrintType = route;
        options.NoteTarget = NoteAudience::Client;
        options.OfficeID = 2;
        fDocument->SetPrintOptions(options);

        TPrintListData offered = GetPrintListData(*fDocument);
        TPrintListData marked;
        for (const char* form : forms) {
            EXPECT_TRUE(SelectByKey(offered, SymbolCode(form), nullptr));
            marked.push_back(*std::ranges::find(offered, SymbolCode(form), &TPrintData::Id));
            if (!fItemName.empty()) marked.back().Name = fItemName;
        }
        const TFonts fonts(true);
        PrintContext context{
            .Document = *fDocument, .Output = fPrinter, .PrintFonts = fonts, .PageCounter = fPageCounter};
        const Error result = DoPrintJob(context, marked, WordPrintouts(fDesktop));
        fPageCounter = context.PageCounter;
        return result;
    }

    /// As an entry field of the form's window takes what the user types.
    void Type(std::string_view form, std::string_view name, std::string_view text) {
        const std::unique_ptr<EForm> definition = fDocument->Script().NewForm(SymbolCode(FromUtf8(form)));
        const auto field = std::ranges::find(definition->Fields(), SymbolCode(FromUtf8(name)), &EField::Id);
        ASSERT_NE(field, definition->Fields().end()) << name;
        ASSERT_TRUE((*field)->CheckInput(FromUtf8(text)).Accepted) << name;
        EXPECT_EQ(fDocument->AcceptTypedValue((*field)->Id()), Error::None) << name;
        fDocument->UpdateAllForms();
    }

    WordDocument Opened(std::size_t index) {
        ExpectSoundDocx(fDesktop.Opened.at(index));
        return WordDocument(Package(ReadWholeFile(fDesktop.Opened[index]).value()));
    }
    fs::path Template(const char* name) const { return fHost.Installation.Folder() / "Templates" / name; }
    /// Prints the calculation at `count` periods with totals of eight digits, in a column sized for them, and checks
    /// that the period table lies within its section's text area, with each column, read from top to bottom in the PDF
    /// that LibreOffice makes, showing the texts of its cells in order and none cut; up to 8 periods every figure keeps
    /// to one line. Gives the printed document.
    WordDocument PrintPeriodTable(int count);

    RecordedMessages fMessages;
    WindowedHost fHost{TheExample{}};
    std::unique_ptr<TTavoDoc> fDocument = fHost.OpenDocument(fHost.Installation.Folder() / kExampleCouple);
    PrivateFolder fOutput;
    FilePrinter fPrinter;
    TestDesktop fDesktop;
    int fPageCounter = 3;
    std::string fItemName;
};

TEST_F(WordPrintout, AReportAndOneDocumentPerCountryArePrintedFromOneConversion) {
    ASSERT_EQ(Print({"Beregning", "Udland"}, PrintRoute::WordPrintAndClose), Error::None);
    EXPECT_EQ(fDesktop.Conversions, 1);
    EXPECT_FALSE(fs::exists(fDesktop.WorkFolder));

    std::vector<std::vector<std::string>> documents;
    int pages = 0;
    for (const char* name : {"ud.pdf", "ud-2.pdf", "ud-3.pdf"}) {
        documents.push_back(PdfPages(fOutput / name));
        pages += static_cast<int>(documents.back().size());
        EXPECT_THAT(documents.back().at(0),
                    AllOf(HasSubstr("Søren Holm og Åse Holm"), HasSubstr("Side 3"), HasSubstr("ikke gældende")));
        EXPECT_THAT(documents.back(), testing::Each(Not(HasSubstr("#"))));
    }
    EXPECT_EQ(fPageCounter, 3 + pages);
    EXPECT_THAT(documents[0].front(), ContainsRegex("Løn før AM-bidrag +1 +720.000"));
    EXPECT_THAT(documents[0].back(), ContainsRegex("Noter.*1 +Lønnen omfatter en bonus"));
    EXPECT_THAT(documents[1].front(), ContainsRegex("Indkomst fra Sverige.*dette land +18.000"));
    EXPECT_THAT(documents[2].front(), ContainsRegex("Indkomst fra Tyskland.*dette land +12.000"));
    EXPECT_EQ(fDocument->GetVarText("LandeNavn"), "");
}

TEST_F(WordPrintout, EachCountryGetsItsPartOfTheYearWhateverThePeriods) {
    for (const int count : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(count) + " periods");
        fDocument.reset();
        fDocument = fHost.NewDocument(PeriodEnds(count), 2024);
        ASSERT_EQ(fDocument->SetVarValue("HP.Udland", "28000"), Error::None);
        ImportTestNotes(*fDocument,
                        "NOTE\tHP.Udland\tCI\tHonorarer\t\nLINE\tOslo\t20000,00\t\t\tNO\n"
                        "LINE\tMalm\xF6\t8000,00\t\t\tSE\n");

        ASSERT_EQ(Print({"Udland"}, PrintRoute::WithoutWord), Error::None);
        const std::vector<std::string> pages = PdfPages(fPrinter.File);
        EXPECT_THAT(pages, Contains(ContainsRegex("Norge.*alle lande .* 28.000\n.*dette land +20.000\n")));
        EXPECT_THAT(pages, Contains(ContainsRegex("Sverige.*alle lande .* 28.000\n.*dette land +8.000\n")));

        fDesktop.Opened.clear();
        ASSERT_EQ(Print({"Udland"}), Error::None);
        ASSERT_EQ(fDesktop.Opened.size(), 2U);
        EXPECT_THAT(Outline(Opened(0)), AllOf(HasSubstr("Norge"), HasSubstr("I alt fra dette land|\t20.000\n")));
        EXPECT_THAT(Outline(Opened(1)), AllOf(HasSubstr("Sverige"), HasSubstr("I alt fra dette land|\t8.000\n")));
    }
}

TEST_F(WordPrintout, WhatThePeriodsDoNotChangePrintsAlikeAtOneTwoAndThreePeriods) {
    // Typed and noted amounts, their sums and the country figures; the columns count the figures after the label.
    struct Figure {
        const char* Item;
        const char* Label;
        std::vector<std::size_t> Columns = {};
    };
    const Figure plain[] = {
        {"Beregning", "Indtægter"},
        {"Beregning", "Kapitalindkomst"},
        {"Beregning", "Forudbetalt skat"},
        {"Specifikationer", "Løn før AM-bidrag"},
        {"Specifikationer", "Honorarer"},
        {"Specifikationer", "Pension og dagpenge"},
        {"Specifikationer", "Udenlandsk indkomst"},
        {"Specifikationer", "Renteindtægter"},
        {"Specifikationer", "Renteudgifter"},
        {"Specifikationer", "Kapitalindkomst .."},
        {"Oversigt", "Anna Berg", {1, 5}},
        {"Oversigt", "Bo Berg", {1, 5}},
        {"Oversigt", "I alt", {1}},
        {"Brev", "Forudbetalt skat"},
        {"Udland", "Klientens indkomst fra alle lande"},
        {"Udland", "Ægtefællens indkomst fra alle lande"},
        {"Udland", "Heraf fra dette land"},
    };
    const Figure word[] = {
        {"Beregning", "Løn før AM-bidrag"},
        {"Beregning", "Honorarer"},
        {"Beregning", "Pension og dagpenge"},
        {"Beregning", "Udenlandsk indkomst"},
        {"Beregning", "Renteindtægter"},
        {"Beregning", "Renteudgifter"},
        {"Beregning", "Forudbetalt skat"},
        {"Brev", "Forudbetalt skat"},
        {"Udland", "Anna Berg"},
        {"Udland", "Bo Berg"},
        {"Udland", "I alt fra dette land"},
    };
    const auto printed = [&](const char* item, PrintRoute route) {
        std::string text;
        if (route == PrintRoute::WithoutWord) {
            EXPECT_EQ(Print({item}, route), Error::None) << item;
            for (const std::string& page : PdfPages(fPrinter.File)) text += page;
            return text;
        }
        fDesktop.Opened.clear();
        EXPECT_EQ(Print({item}, route), Error::None) << item;
        for (std::size_t index = 0; index < fDesktop.Opened.size(); ++index) text += Outline(Opened(index));
        return text;
    };
    const auto figuresOf = [&](std::span<const Figure> figures, PrintRoute route) {
        std::map<std::string, std::string> texts;
        std::vector<std::vector<std::string>> read;
        for (const Figure& figure : figures) {
            if (!texts.contains(figure.Item)) texts[figure.Item] = printed(figure.Item, route);
            const std::vector<std::string> all = FiguresAfter(texts[figure.Item], figure.Label);
            std::vector<std::string> chosen = figure.Columns.empty() ? all : std::vector<std::string>();
            for (const std::size_t column : figure.Columns) chosen.push_back(column < all.size() ? all[column] : "?");
            read.push_back(std::move(chosen));
        }
        return read;
    };

    std::vector<std::vector<std::string>> wholeYear[2];
    for (const int count : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(count) + " periods");
        fDocument.reset();
        fDocument = fHost.NewDocument(PeriodEnds(count), 2024);
        for (const auto& [form, name, value] : {std::tuple{"S10Ind", "Civilstand", "Gift"},
                                                {"S10Ind", "HP.Navn", "Anna Berg"},
                                                {"S10Ind", "ÆF.Navn", "Bo Berg"},
                                                {"HP.Indkomstskema", "HP.Løn", "412345"},
                                                {"HP.Indkomstskema", "HP.Honorar", "23457"},
                                                {"HP.Indkomstskema", "HP.Pension", "17001"},
                                                {"HP.Indkomstskema", "HP.Udland", "28000"},
                                                {"HP.Indkomstskema", "HP.Renteindtægt", "4211"},
                                                {"HP.Indkomstskema", "HP.Renteudgift", "38003"},
                                                {"HP.Skatteskema", "HP.ASkat", "120001"},
                                                {"HP.Skatteskema", "HP.BSkat", "10003"},
                                                {"ÆF.Indkomstskema", "ÆF.Løn", "300007"},
                                                {"ÆF.Indkomstskema", "ÆF.Udland", "5000"},
                                                {"ÆF.Skatteskema", "ÆF.ASkat", "80009"}}) {
            Type(form, name, value);
        }
        ImportTestNotes(*fDocument, FromUtf8("NOTE\tHP.Udland\tCI\tHonorarer\t\n"
                                             "LINE\tOslo\t20000,00\t\t\tNO\nLINE\tMalmö\t8000,00\t\t\tSE\n"
                                             "NOTE\tÆF.Udland\tCI\tHonorar\t\nLINE\tKiel\t5000,00\t\t\tDE\n"));

        for (const auto& [figures, route] : {std::pair{std::span<const Figure>(plain), PrintRoute::WithoutWord},
                                             std::pair{std::span<const Figure>(word), PrintRoute::WordKeepOpen}}) {
            const std::vector<std::vector<std::string>> read = figuresOf(figures, route);
            auto& expected = wholeYear[route == PrintRoute::WordKeepOpen];
            if (count == 1) expected = read;
            for (std::size_t row = 0; row < read.size(); ++row) {
                SCOPED_TRACE(std::string(figures[row].Item) + ": " + figures[row].Label);
                EXPECT_THAT(read[row], Not(IsEmpty()));
                EXPECT_EQ(read[row], expected[row]);
            }
        }
    }
    // The countries in the order first met, each with its own part of the year.
    EXPECT_THAT(wholeYear[0].back(), testing::ElementsAre("20.000", "8.000", "5.000"));
}

TEST_F(WordPrintout, EachCopyGetsAFileButThePagesCountOnce) {
    fPrinter.Copies = 2;
    ASSERT_EQ(Print({"Brev"}, PrintRoute::WordPrintAndClose), Error::None);
    EXPECT_EQ(ReadTestFile(fOutput / "ud-2.pdf"), ReadTestFile(fPrinter.File));
    EXPECT_EQ(fPageCounter, 4);
}

TEST_F(WordPrintout, SpousesAtTwoAddressesGetALetterEach) {
    ASSERT_EQ(Print({"Brev"}), Error::None);
    ASSERT_EQ(fDesktop.Opened.size(), 1U);
    EXPECT_THAT(Outline(Opened(0)), HasSubstr("Kære Søren Holm og Åse Holm\n"));

    ASSERT_EQ(fDocument->SetVarValue("ÆF.Gade"_dk, "Havnen 3"), Error::None);
    ASSERT_EQ(Print({"Brev"}), Error::None);
    ASSERT_EQ(fDesktop.Opened.size(), 3U);
    EXPECT_THAT(Outline(Opened(1)), AllOf(HasSubstr("Bøgevej 12"), HasSubstr("Kære Søren Holm\n")));
    EXPECT_THAT(
        PrintedPages(fDesktop.Opened[2]),
        testing::ElementsAre(AllOf(HasSubstr("Eksempel Revision"), HasSubstr("Havnen 3"), HasSubstr("Kære Åse Holm\n"),
                                   HasSubstr("Prøvevej 2"), Not(HasSubstr("#")))));
    EXPECT_EQ(CustomProperties(Opened(2)).size(), 20U);
    EXPECT_EQ(fDesktop.Opened[2], fHost.UserFolder() / "Brev til klienten (3).docx");
    EXPECT_EQ(fPageCounter, 6);
    EXPECT_EQ(fMessages.Texts().back(), "MS Word dokument klar!");
}

TEST_F(WordPrintout, OrdinaryItemsShareADocumentWithASafeName) {
    Open(kExampleWithPeriods);
    fItemName = "../Skat: år"_dk;
    ASSERT_EQ(Print({"Beregning", "Brev", "Beregning"}), Error::None);
    ASSERT_EQ(fDesktop.Opened.size(), 2U);
    EXPECT_EQ(fDesktop.Opened[0], fHost.UserFolder() / "_Skat_ år   .._Skat_ år.docx");
    EXPECT_THAT(Outline(Opened(0)), AllOf(ContainsRegex("Skatteberegning for.*Skatteberegning for"),
                                          HasSubstr("til 30.06.2024|til 31.12.2024"), Not(HasSubstr("Ægtefælle"))));
}

TEST_F(WordPrintout, ACancelDeliversNothing) {
    PressCancelSoon();
    EXPECT_EQ(Print({"Beregning", "Brev"}), Error::PrintCancelled);
    EXPECT_TRUE(fs::is_empty(fHost.UserFolder()));

    fDesktop.CancelsConversion = true;
    EXPECT_EQ(Print({"Brev"}, PrintRoute::WordPrintAndClose), Error::PrintCancelled);
    EXPECT_FALSE(fs::exists(fPrinter.File));
    EXPECT_THAT(fMessages.Texts(), IsEmpty());
}

TEST_F(WordPrintout, EachFailureHasItsError) {
    fDesktop.HasPrograms = false;
    const ETavoExcpt noConverter = Raised([&] { return Print({"Brev"}, PrintRoute::WordPrintAndClose); });
    EXPECT_EQ(noConverter.Index(), Error::Printing);
    EXPECT_EQ(std::string(noConverter.Message()), "LibreOffice blev ikke fundet");
    EXPECT_EQ(Raised([&] { return Print({"Brev"}); }).Index(), Error::WordNotAvailable);
    EXPECT_TRUE(fs::exists(fDesktop.Opened.at(0))) << "The user can still open it by hand";

    WriteTestFile(Template("Brevhoved.dotx"), "PK");
    EXPECT_EQ(Raised([&] { return Print({"Beregning", "Brev"}); }).Index(), Error::WordCall);
    fs::remove(Template("Rapport.dotx"));
    EXPECT_EQ(Raised([&] { return Print({"Udland"}); }).Index(), Error::TemplateNotFound);
    EXPECT_EQ(fDesktop.Opened.size(), 1U);
}

TEST_F(WordPrintout, AFileThatCannotBeWrittenIsNamedWithTheReasonAndWordIsNotBlamedForLibreOffice) {
    const auto shown = [&](PrintRoute route, std::size_t room) {
        fMessages.Boxes.clear();
        Guarded("Test", [&] {
            const FileSizeLimit fullDisk(room);
            static_cast<void>(Print({"Brev"}, route));
        });
        EXPECT_EQ(fMessages.Boxes.size(), 1U);
        return fMessages.Boxes.empty() ? MessageBox() : fMessages.Boxes.back();
    };
    const std::string fullDisk = " kunne ikke skrives: Filen bliver for stor til disken";
    for (const PrintRoute route : {PrintRoute::WordKeepOpen, PrintRoute::WordPrintAndClose}) {
        const MessageBox box = shown(route, 100);
        EXPECT_THAT(box.Text, ContainsRegex("^Fejl under udskrivning\n/.*\\.docx" + fullDisk + "$"));
        EXPECT_EQ(box.Caption, "Tavolin");
    }
    WriteTestFile(fPrinter.File, "old");
    fs::permissions(fPrinter.File, fs::perms::owner_read);
    EXPECT_EQ(shown(PrintRoute::WordPrintAndClose, RLIM_INFINITY).Text,
              "Fejl under udskrivning\n" + PathText(fPrinter.File) +
                  " kunne ikke skrives: Filen eller dens mappe er skrivebeskyttet");

    fDesktop.FailsConversion = true;
    const MessageBox failed = shown(PrintRoute::WordPrintAndClose, RLIM_INFINITY);
    EXPECT_EQ(failed.Text, "LibreOffice kunne ikke omdanne udskriften til PDF\nFejl under udskrivning");
    EXPECT_THAT(failed.Text, Not(HasSubstr("Word")));
    EXPECT_THAT(fDesktop.Opened, IsEmpty());
}

TEST_F(WordPrintout, ATemplateThatIsThereButCannotBeReadIsNamedWithItsReasonInAPlainBox) {
    const fs::path report = Template("Rapport.dotx");
    const auto shown = [&] {
        fMessages.Boxes.clear();
        Guarded("Test", [&] { static_cast<void>(Print({"Udland"})); });
        EXPECT_EQ(fMessages.Boxes.size(), 1U);
        return fMessages.Boxes.empty() ? MessageBox() : fMessages.Boxes.back();
    };
    const std::pair<std::function<void()>, std::string> causes[] = {
        {[&] { fs::create_directory(report); }, "Navnet er en mappe og ikke en fil"},
        {[&] { fs::create_symlink(report, report); }, "Stien går gennem for mange genveje (symbolske links)"_dk},
    };
    for (const auto& [make, reason] : causes) {
        fs::remove(report);
        make();
        const MessageBox box = shown();
        EXPECT_EQ(box.Text, PathText(report) + " kunne ikke læses: "_dk + reason);
        EXPECT_EQ(box.Caption, "Tavolin");
        EXPECT_FALSE(fs::exists(fPrinter.File));
    }
}

TEST_F(WordPrintout, ADamagedTemplateIsRefusedWithItsReasonAndNothingIsDelivered) {
    const auto damage = [&](const char* name, const char* entry) {
        const std::string sound = ReadTestFile(Template(name));
        WriteTestFile(Template(name), WithDamagedEntry(sound, entry));
        return sound;
    };
    const std::string sound = damage("Beregning.dotx", "word/document.xml");
    ETavoExcpt failure = Raised([&] { return Print({"Beregning"}); });
    EXPECT_EQ(failure.Index(), Error::WordCall);
    EXPECT_EQ(failure.Message(),
              "TWordPrintoutImpl::PrintDoc\nSkabelon: Beregning.dotx\nword/document.xml er beskadiget\n");
    WriteTestFile(Template("Beregning.dotx"), sound);

    // The office's base template gives the document its settings without their being read.
    const std::string soundBase = damage("Basis.dotx", "word/settings.xml");
    for (const PrintRoute route : {PrintRoute::WordKeepOpen, PrintRoute::WordPrintAndClose}) {
        failure = Raised([&] { return Print({"Beregning"}, route); });
        EXPECT_EQ(failure.Index(), Error::WordCall);
        EXPECT_THAT(failure.Message(), HasSubstr("\nword/settings.xml er beskadiget\n"));
    }
    WriteTestFile(Template("Basis.dotx"), soundBase);

    // Only the letter, the second of two documents, is damaged.
    damage("Brevhoved.dotx", "word/settings.xml");
    failure = Raised([&] { return Print({"Beregning", "Brev"}); });
    EXPECT_EQ(failure.Index(), Error::WordCall);
    EXPECT_THAT(failure.Message(), HasSubstr("\nword/settings.xml er beskadiget\n"));
    EXPECT_TRUE(fs::is_empty(fHost.UserFolder()));
    EXPECT_FALSE(fs::exists(fPrinter.File));
    EXPECT_THAT(fDesktop.Opened, IsEmpty());
}

WordDocument WordPrintout::PrintPeriodTable(int count) {
    SCOPED_TRACE(std::to_string(count) + " periods");
    fDocument.reset();
    fDocument = fHost.NewDocument(PeriodEnds(count), 2024);
    EXPECT_EQ(fDocument->SetVarValue("HP.Løn"_dk, "98765432"), Error::None);
    fDesktop.Opened.clear();
    EXPECT_EQ(Print({"Beregning"}), Error::None);

    WordDocument printout = Opened(0);
    const pugi::xml_node table = printout.Body().select_node("//w:tbl[contains(., 'Fordeling på perioder')]").node();
    const DocxSection section(table.select_node("following::w:sectPr[1]").node());
    const std::vector<double> widths = DocxTable(table).ColumnWidths();
    EXPECT_EQ(widths.size(), count + 2U);
    EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0.0), section.UsableWidth() + 0.01);

    const PrivateFolder folder;
    EXPECT_EQ(QtDesktop().Convert({fDesktop.Opened[0]}, "pdf", folder.Path()), Desktop::Conversion::Done);
    const fs::path pdf = (folder / fDesktop.Opened[0].filename()).replace_extension(".pdf");
    const std::vector<PdfWord> words = PdfWords(pdf);
    std::vector<double> edges{ToPoints(section.Node().child("w:pgMar").attribute("w:left").as_int())};
    for (const double width : widths) edges.push_back(edges.back() + width);

    // The words of the table: from its heading down to what its first column shows next, below its last row.
    const auto onPageAfter = [&](const PdfWord& first, const auto& test) {
        return std::ranges::find_if(words, [&](const PdfWord& word) {
            return word.Page == first.Page && word.Top > first.Top - 1 && test(word);
        });
    };
    const auto heading = std::ranges::find(words, "Fordeling", &PdfWord::Text);
    EXPECT_NE(heading, words.end());
    if (heading == words.end()) return printout;
    const auto lastRow = onPageAfter(*heading, [](const PdfWord& word) { return word.Text == "Beregnet"; });
    EXPECT_NE(lastRow, words.end());
    if (lastRow == words.end()) return printout;
    const auto below =
        onPageAfter(*lastRow, [&](const PdfWord& word) { return word.Top > lastRow->Top + 1 && word.Left < edges[1]; });
    const auto inTable = [&](const PdfWord& word) {
        return word.Page == heading->Page && word.Top > heading->Top - 1 &&
               (below == words.end() || word.Top < below->Top - 1);
    };

    // Words side by side on a line stand apart, as a blank of the smallest type would part them.
    std::vector<PdfWord> lines;
    std::ranges::copy_if(words, std::back_inserter(lines), inTable);
    std::ranges::sort(lines, {}, [](const PdfWord& word) { return std::pair(std::round(word.Top), word.Left); });
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const PdfWord& left = lines[index - 1];
        const PdfWord& right = lines[index];
        if (std::round(left.Top) == std::round(right.Top)) {
            EXPECT_GE(right.Left - left.Right, 1.5) << left.Text << " runs into " << right.Text;
        }
    }

    std::map<std::pair<std::size_t, std::size_t>, std::vector<std::string>> columns;
    std::map<std::pair<std::size_t, std::size_t>, std::set<std::string>> headingWords;
    for (const DocxRow& row : DocxTable(table).Rows()) {
        for (const DocxCell& cell : row.Cells()) {
            const std::pair span(cell.Column(), cell.Column() + cell.ColumnCount());
            std::string text;
            for (const std::string& word : WordsOf(cell)) {
                text += word;
                if (!IsWholeGroups(word)) headingWords[span].insert(word);
            }
            columns[span].push_back(text);
        }
    }
    for (const auto& [span, texts] : columns) {
        const std::vector<PdfWord> shown = WordsBetween(words, edges[span.first], edges[span.second]);
        std::string read, written;
        for (const PdfWord& word : shown) read += word.Text;
        for (const std::string& shownText : texts) {
            written += shownText;
            const bool figure = span.first > 0 && !shownText.empty() &&
                                shownText.find_first_not_of("0123456789.-") == std::string::npos;
            if (figure && count <= 8) {
                EXPECT_TRUE(std::ranges::any_of(shown, [&](const PdfWord& word) { return word.Text == shownText; }))
                    << shownText << " is not on one line";
            }
        }
        EXPECT_THAT(read, HasSubstr(written)) << "column " << span.first;
        if (span.first == 0) continue;

        // A figure that wraps breaks only after a thousands point, and a heading only between its words; beyond 12
        // periods a date is wider than its column.
        const std::set<std::string>& whole = headingWords[span];
        for (const PdfWord& word : shown | std::views::filter(inTable)) {
            const bool piece = std::ranges::any_of(
                whole, [&](const std::string& each) { return each.find(word.Text) != std::string::npos; });
            EXPECT_TRUE(whole.contains(word.Text) || IsWholeGroups(word.Text) || (count > 12 && piece))
                << "\"" << word.Text << "\" in column " << span.first << " is cut inside a word";
        }
        // The first line of each figure stands on its row's line.
        for (const char* label : {"Personlig", "Skattepligtig", "Beregnet"}) {
            const auto row =
                std::ranges::find_if(words, [&](const PdfWord& word) { return inTable(word) && word.Text == label; });
            EXPECT_TRUE(
                row != words.end() &&
                std::ranges::any_of(shown, [&](const PdfWord& word) { return std::abs(word.Top - row->Top) < 1; }))
                << label << " has no figure beside it in column " << span.first;
        }
    }
    return printout;
}

/// The section that holds the period table.
DocxSection PeriodTableSection(const WordDocument& printout) {
    return DocxSection(
        printout.Body().select_node("//w:tbl[contains(., 'Fordeling på perioder')]/following::w:sectPr[1]").node());
}

TEST_F(WordPrintout, ThePeriodTableLiesWithinThePageWithEveryFigureWhole) {
    for (const int count : {2, 4, 8, 10, 12, 25}) {
        const WordDocument printout = PrintPeriodTable(count);
        EXPECT_EQ(PeriodTableSection(printout).IsLandscape(), count > 2) << count;
    }
}

TEST_F(WordPrintout, ThePeriodTableTurnsTheSectionThatHoldsItAndNoOther) {
    // A title page of its own before the table.
    const fs::path file = Template("Beregning.dotx");
    WordDocument calculation(Package(ReadTestFile(file)));
    pugi::xml_node title = calculation.Body().prepend_child("w:p");
    const pugi::xml_node page = title.append_child("w:pPr").append_copy(calculation.Body().child("w:sectPr"));
    title.append_child("w:r").append_child("w:t").text() = "Forside";
    calculation.Save(file);

    WordDocument printout = PrintPeriodTable(4);
    const std::vector<DocxSection> sections = printout.Sections();
    ASSERT_GE(sections.size(), 2U);
    EXPECT_NE(sections.front().Node(), PeriodTableSection(printout).Node());
    const auto pageSetUp = [](pugi::xml_node section) {
        std::ostringstream markup;
        for (const char* property : {"w:pgSz", "w:pgMar"}) section.child(property).print(markup, "", pugi::format_raw);
        return markup.str();
    };
    EXPECT_EQ(pageSetUp(sections.front().Node()), pageSetUp(page));
    EXPECT_TRUE(PeriodTableSection(printout).IsLandscape());
}

TEST_F(WordPrintout, AFigureTooLongForItsThousandsPointsWrapsBetweenItsGroupsOfThree) {
    fDocument.reset();
    fDocument = fHost.NewDocument(PeriodEnds(25), 2024);
    // Ten digits leave a format of twelve characters no room for the points.
    ASSERT_EQ(fDocument->SetVarValue("HP.Løn"_dk, "9876543210"), Error::None);
    ASSERT_EQ(Print({"Beregning"}), Error::None);
    const PrivateFolder folder;
    ASSERT_EQ(QtDesktop().Convert({fDesktop.Opened.at(0)}, "pdf", folder.Path()), Desktop::Conversion::Done);
    const std::vector<PdfWord> words = PdfWords((folder / fDesktop.Opened[0].filename()).replace_extension(".pdf"));

    // The year's total stands in the last column, right-aligned at the table's edge, on the lines of its row.
    const auto row = std::ranges::find(words, "Personlig", &PdfWord::Text);
    ASSERT_NE(row, words.end());
    const auto next = std::ranges::find(row, words.end(), "Skattepligtig", &PdfWord::Text);
    ASSERT_NE(next, words.end());
    std::vector<PdfWord> band;
    std::ranges::copy_if(words, std::back_inserter(band), [&](const PdfWord& word) {
        return word.Page == row->Page && word.Top > row->Top - 1 && word.Top < next->Top - 1;
    });
    const double edge = std::ranges::max(band, {}, &PdfWord::Right).Right;
    std::ranges::stable_sort(band, {}, &PdfWord::Top);
    std::vector<std::string> total;
    for (const PdfWord& word : band) {
        if (word.Right > edge - 1) total.push_back(word.Text);
    }
    std::string figure = fDocument->GetVarText("HP.Personlig");
    std::erase(figure, '.');
    ASSERT_EQ(figure.size(), 10U);
    EXPECT_THAT(total, testing::ElementsAre(figure.substr(0, 1), figure.substr(1, 3), figure.substr(4, 3),
                                            figure.substr(7, 3)));
}

TEST_F(WordPrintout, ThePeriodTableKeepsToTheMarginsOfTheLetterHead) {
    // An office's own base template with wider margins than the year's.
    const fs::path file = Template("Basis.dotx");
    WordDocument base(Package(ReadTestFile(file)));
    for (const char* side : {"w:left", "w:right"})
        base.Body().child("w:sectPr").child("w:pgMar").attribute(side) = 2600;
    base.Save(file);

    for (const int count : {2, 4, 8}) {
        const WordDocument printout = PrintPeriodTable(count);
        EXPECT_EQ(PeriodTableSection(printout).Node().child("w:pgMar").attribute("w:left").as_int(), 2600);
    }
}

}  // namespace
}  // namespace tavolin
