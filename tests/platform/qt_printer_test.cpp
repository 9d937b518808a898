#include "platform/printing/qt_printer.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/files/paths.h"
#include "core/text.h"
#include "mkyear/metafile_writer.h"
#include "support/errors.h"
#include "support/modal_dialogs.h"
#include "support/pdf_reading.h"
#include "support/recorded_messages.h"
#include "support/test_files.h"

namespace tavolin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PrinterTest : public testing::Test {
protected:
    PrinterTest() { printer.SetOutputFile(pdf); }

    void Write(std::string_view text) { printer.GetCanvas().TextOut({600, 600}, text); }

    Error PrintPages(std::initializer_list<std::string_view> texts) {
        printer.BeginDoc();
        for (const std::string_view& text : texts) {
            if (&text != texts.begin()) printer.NewPage();
            Write(text);
        }
        return printer.EndDoc();
    }

    static std::string Words(const std::filesystem::path& file) {
        std::string words;
        for (const std::string& page : PdfPages(file)) words += Trim(page);
        return words;
    }

    PrivateFolder folder;
    std::filesystem::path pdf = folder / "ud.pdf";
    QtPrinter printer;
};

TEST_F(PrinterTest, TurningThePaperKeepsEarlierSheets) {
    printer.BeginDoc();
    printer.PlayMetafile(MetafileWriter().Text(100, 100, "@FIRMNAME").Bytes(), {.CustomerName = "Rådgiver"_dk});
    printer.SetOrientation(Orientation::Landscape);
    printer.NewPage();
    EXPECT_GT(printer.Geometry().Paper.Width, printer.Geometry().Paper.Height);
    Write("bred");
    printer.NewPage();
    printer.SetOrientation(Orientation::Portrait);
    Write("smal");
    EXPECT_FALSE(exists(pdf));
    ASSERT_EQ(printer.EndDoc(), Error::None);

    EXPECT_EQ(PdfOrientations(pdf), "PLP");
    EXPECT_THAT(PdfPages(pdf), ElementsAre(HasSubstr("Rådgiver"), HasSubstr("bred"), HasSubstr("smal")));
}

TEST_F(PrinterTest, ABackgroundKeepsItsSignsDashesAndHatching) {
    constexpr std::uint16_t kCreatePen = 0x02FA, kCreateBrush = 0x02FC, kSelect = 0x012D;
    MetafileWriter file;
    file.Record(kCreatePen, {1, 0, 0, 0, 0}).Record(kSelect, {0}).Line(0, 50, 600, 50);
    file.Record(kCreateBrush, {2, 0, 0, 1}).Record(kSelect, {1}).Rectangle(-10, 100, 610, 200);
    printer.BeginDoc();
    printer.PlayMetafile(file.Bytes(), {});
    printer.PlayMetafile(MetafileWriter().TextFont("Symbol", 100).Text(0, 600, "S\xB7\xB3").Bytes(), {});
    ASSERT_EQ(printer.EndDoc(), Error::None);
    EXPECT_EQ(Words(pdf), "Σ•≥");

    const std::string picture = OutputOf({"pdftoppm", "-r", "600", "-W", "600", "-H", "200", pdf});
    const QImage inch = QImage::fromData(QByteArray::fromStdString(picture));
    for (const int y : {50, 150}) {
        int marks = 0;
        for (int x = 1; x < inch.width(); ++x)
            marks += qGray(inch.pixel(x - 1, y)) < 128 && qGray(inch.pixel(x, y)) >= 128;
        EXPECT_NEAR(marks, 10, 4) << y;
    }
}

TEST_F(PrinterTest, ABackgroundsTextsAreReadInTheCharacterSetsOfTheirFonts) {
    constexpr std::uint16_t kCreateFont = 0x02FB, kSelect = 0x012D, kDelete = 0x01F0;
    struct Case {
        int CharacterSet;
        std::string_view Bytes;
        std::string_view Text;
    };
    const Case cases[] = {
        {238, "P\xF8\xEDli\x9A", "Příliš"},
        {204, "\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
        {161, "\xC1\xE8\xDE\xED\xE1", "Αθήνα"},
        {162, "Do\xF0u\xFE", "Doğuş"},
        {186, "Lietuvi\xF8", "Lietuvių"},
        {128, "\x93\xFA\x96\x7B", "日本"},
        {134, "\xD6\xD0\xCE\xC4", "中文"},
        {136, "\xA4\xA4\xA4\xE5", "中文"},
        {129, "\xC7\xD1\xB1\xB9", "한국"},
        {0, "\xE6\xF8\xE5", "æøå"},
        {77, "\xE6\xF8\xE5", "æøå"},
    };
    MetafileWriter file;
    int y = 0;
    for (const Case& test : cases) {
        file.Record(kCreateFont, {-100, 0, 0, 0, 400, 0, test.CharacterSet << 8, 0, 0}, "Arial")
            .Record(kSelect, {0})
            .Text(0, y += 150, test.Bytes)
            .Record(kDelete, {0});
    }
    // A print field holds the program's own text.
    file.Record(kCreateFont, {-100, 0, 0, 0, 400, 0, 238 << 8, 0, 0}, "Arial").Record(kSelect, {0});
    file.Text(0, y += 150, "@FIRMNAME");
    printer.BeginDoc();
    printer.PlayMetafile(file.Bytes(), {.CustomerName = "Rådgiver"_dk});
    ASSERT_EQ(printer.EndDoc(), Error::None);
    std::vector<std::string> lines;
    const std::string page = PdfPages(pdf).front();
    for (const std::string_view line : Split(page, '\n')) lines.emplace_back(Trim(line));
    for (const Case& test : cases) EXPECT_THAT(lines, testing::Contains(test.Text)) << test.CharacterSet;
    EXPECT_THAT(lines, testing::Contains("Rådgiver"));
}

TEST_F(PrinterTest, CopiesAreCollatedAndFurtherDocumentsNumbered) {
    WriteTestFile(folder / "ud-2.pdf", "another's");
    printer.SetCopies(2);
    ASSERT_EQ(PrintPages({"a", "b"}), Error::None);
    printer.SetCollate(false);
    ASSERT_EQ(PrintPages({"a", "b"}), Error::None);

    EXPECT_EQ(Words(pdf), "abab");
    EXPECT_EQ(ReadTestFile(folder / "ud-2.pdf"), "another's");
    EXPECT_EQ(Words(folder / "ud-3.pdf"), "aabb");
}

TEST_F(PrinterTest, AnAbortedOrFailedDocumentLeavesNothing) {
    printer.BeginDoc();
    Write("a");
    EXPECT_EQ(Raised([&] { printer.BeginDoc(); }).Index(), Error::Printing);
    printer.Abort();
    const ETavoExcpt failure = Raised([&] {
        const FileSizeLimit fullDisk(100);
        return PrintPages({"a"});
    });
    EXPECT_EQ(failure.Index(), Error::Printing);
    EXPECT_FALSE(printer.Printing());
    EXPECT_THAT(NamesInFolder(folder.Path()), testing::IsEmpty());
}

TEST_F(PrinterTest, AFileThatCannotBeWrittenIsNamedWithTheReason) {
    const std::filesystem::path readOnly = WriteTestFile(folder / "skrivebeskyttet.pdf", "old");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    const struct {
        std::filesystem::path File;
        std::size_t Room;
        std::string Reason;
    } kFailures[] = {
        {folder / "mangler" / "ud.pdf", RLIM_INFINITY, "Mappen findes ikke"},
        {readOnly, RLIM_INFINITY, "Filen eller dens mappe er skrivebeskyttet"},
        {pdf, 100, "Filen bliver for stor til disken"},
    };
    for (const auto& [file, room, reason] : kFailures) {
        printer.SetOutputFile(file);
        RecordedMessages messages;
        Guarded("Test", [&, room = room] {
            const FileSizeLimit fullDisk(room);
            static_cast<void>(PrintPages({"a"}));
        });
        ASSERT_EQ(messages.Boxes.size(), 1U) << file;
        EXPECT_EQ(messages.Boxes[0].Text,
                  "Fejl under udskrivning\n" + PathText(file) + " kunne ikke skrives: " + reason);
        EXPECT_EQ(messages.Boxes[0].Caption, "Tavolin");
    }
    EXPECT_EQ(ReadTestFile(readOnly), "old");
    EXPECT_THAT(NamesInFolder(folder.Path()), ElementsAre("skrivebeskyttet.pdf"));
}

TEST_F(PrinterTest, ThePromptOffersAFileWithoutAnyQueue) {
    NextDialog user([&](QPrintDialog& dialog) {
        dialog.findChild<QLineEdit*>("filename")->setText((folder / "valgt.pdf").c_str());
        dialog.findChild<QSpinBox*>("copies")->setValue(3);
        dialog.accept();
    });
    EXPECT_EQ(printer.PrintPrompt(), 3);
    ASSERT_EQ(PrintPages({"a"}), Error::None);
    EXPECT_EQ(Words(folder / "valgt.pdf"), "a");
}

TEST_F(PrinterTest, AJobArrivesOnceAtARealQueue) {
    const std::string root = folder.Path();
    // The private address that all tests are given; the CUPS library reads it only once.
    const std::string socket = qgetenv("CUPS_SERVER").toStdString();
    WriteTestFile(folder / "cupsd.conf",
                  fmt::format("Listen {}\nBrowsing No\nDirtyCleanInterval 0\n"
                              "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n",
                              socket));
    WriteTestFile(
        folder / "cups-files.conf",
        fmt::format("ServerRoot {0}\nStateDir {0}\nCacheDir {0}\nRequestRoot {0}/spool\nTempDir {0}/spool/tmp\n"
                    "AccessLog {0}/log\nErrorLog {0}/log\nPageLog {0}/log\nPrintcap {0}/printcap\n",
                    root));
    // The queue is stopped, so the job stays in the spool folder.
    WriteTestFile(folder / "printers.conf",
                  "<Printer Kontor>\nDeviceURI file:///dev/null\nState Stopped\nAccepting Yes\n</Printer>\n");
    create_directories(folder / "spool/tmp");

    QProcess server;
    server.start("/usr/sbin/cupsd",
                 {"-f", "-c", (folder / "cupsd.conf").c_str(), "-s", (folder / "cups-files.conf").c_str()});
    const QScopeGuard stop([&] {
        server.kill();
        server.waitForFinished();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(socket); }, 60000));

    EXPECT_EQ(printer.FindPrinter("Ukendt"), Error::PrinterNotInstalled);
    ASSERT_EQ(printer.FindPrinter("Kontor"), Error::None);
    EXPECT_EQ(printer.Name(), "Kontor");
    printer.SetCopies(2);
    ASSERT_EQ(PrintPages({"a", "b"}), Error::None);

    EXPECT_EQ(std::ranges::count(OutputOf({"lpstat", "-o"}), '\n'), 1);
    EXPECT_EQ(Words(folder / "spool/d00001-001"), "ab");
    EXPECT_FALSE(exists(pdf));
}

}  // namespace
}  // namespace tavolin
