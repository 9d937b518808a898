#include "config/year/tax_year.h"

#include <gmock/gmock.h>

#include "core/encoding.h"
#include "core/files/paths.h"
#include "core/messages.h"
#include "mkyear/metafile_writer.h"
#include "support/damaged_records.h"
#include "support/errors.h"
#include "support/example_installation.h"
#include "support/recorded_messages.h"
#include "support/test_files.h"
#include "support/test_installation.h"

namespace tavolin {
namespace {

using namespace std::string_literals;

const std::string kMetafile = "\1\0\x09\0\0\3\x0C\0\0\0\0\0\3\0\0\0\0\0\3\0\0\0\0\0"s;

class TaxYear : public testing::Test {
protected:
    void SetPage(std::string_view set, std::string_view attribute, std::string_view value) {
        fInstallation.SetAttribute({"Metafiler", set, "1"}, attribute, value);
    }
    void SetPrintout(std::string_view element, std::string_view value) {
        fInstallation.Set({"Aarstal", "2023", "Udskrifter", "S1", element}, value);
    }
    void SetUp() override { fInstallation.AddPrintout("S1"); }

    /// Makes Metafiler/Side.wmf the background of the page and of the logo.
    void DrawOnSide() {
        SetPage("S1", "Fil", "Side.wmf");
        SetPage("LOGO", "Fil", "Side.wmf");
        fInstallation.AddPrintout("NOTER");
        fInstallation.Set({"Aarstal", "2023", "Notelogo"}, "NOTER");
    }

    TFormularData GetPage() { return fYear.GetMetafilData("S1", 1).value(); }

    /// A page whose background is the file stops with the refusal in the plain box; a logo is left out after it.
    void ExpectRefused(const std::filesystem::path& file, std::string_view reason) {
        const std::string refusal = PathText(file) + " kunne ikke læses: "_dk + std::string(reason);
        RecordedMessages messages;
        EXPECT_FALSE(Guarded("Udskriv", [&] { GetPage(); }));
        EXPECT_EQ(fYear.Init(), Error::None);
        EXPECT_EQ(fYear.GetLogo().Background, "");
        ASSERT_EQ(messages.Boxes.size(), 2U) << refusal;
        EXPECT_EQ(messages.Boxes[0].Text, refusal);
        EXPECT_EQ(messages.Boxes[0].Caption, "Tavolin");
        EXPECT_EQ(messages.Boxes[1].Text, refusal + "\nDen udelades på udskrifterne."_dk);
        EXPECT_EQ(messages.Beeps, 2);
    }

    TestInstallation fInstallation;
    TTavoXMLScriptFile fYear{2023, fInstallation.Parameters()};
};

TEST_F(TaxYear, LoadsItsFilesWhateverTheirCaseAndFormerFolder) {
    const auto letter = fInstallation.WriteFile("Firma/Brev.dot", "");
    fInstallation.WriteFile("METAFILER/logo.wmf", kMetafile);
    fInstallation.Set({"Program", "ScriptFil"}, "C:\\Scripts\\SCRIPT.SDF");
    fInstallation.Set({"Aarstal", "2023", "LetterBase"}, letter.string());
    fInstallation.Set({"Aarstal", "2023", "ReportBase"}, "/missing/basis.dotx");
    SetPage("LOGO", "Fil", "D:Logo.WMF");

    ASSERT_EQ(fYear.Init(), Error::None);
    EXPECT_EQ(fYear.OpenScript().Bytes(), ReadTestFile(fInstallation.Folder() / "Data/Script.sdf"));
    EXPECT_EQ(fYear.GetLogo().Background, kMetafile);
    EXPECT_EQ(fYear.LetterBaseTemplate(), letter);
    EXPECT_EQ(fYear.ReportBaseTemplate(), fInstallation.Folder() / "Templates/Basis.dotx");
    EXPECT_EQ(fYear.Addresses().Sets().size(), 1u);
}

TEST_F(TaxYear, InitReportsAMissingYearOrElement) {
    EXPECT_EQ(TTavoXMLScriptFile(2025, fInstallation.Parameters()).Init(), Error::YearNotInstalled);
    for (const char* element : {"Logo", "Notelogo", "NoteLogoTemplate", "ReportBase", "LetterBase"}) {
        TestInstallation installation;
        installation.Remove({"Aarstal", "2023"}, element);
        EXPECT_EQ(TTavoXMLScriptFile(2023, installation.Parameters()).Init(), Error::TagNotFound) << element;
    }
    fInstallation.Remove({"Program"}, "ScriptFil");
    EXPECT_EQ(fYear.Init(), Error::TagNotFound);
}

TEST_F(TaxYear, InitRaisesWithThePathOfAMissingFile) {
    const std::string folder = fInstallation.Folder();
    const auto expectMissing = [&](const std::string& message) {
        const ETavoExcpt failure = Raised([&] { return fYear.Init(); });
        EXPECT_EQ(failure.Index(), Error::FileNotFound);
        EXPECT_EQ(failure.Message(), message);
    };
    fInstallation.Set({"Aarstal", "2023", "LetterBase"}, "Brev.dot");
    expectMissing("Filen " + folder + "/Templates/Brev.dot blev ikke fundet!");
    SetPage("LOGO", "Fil", "Logo.mf");
    expectMissing(folder + "/Metafiler/Logo.mf");
    fInstallation.Set({"Program", "ScriptFil"}, "Aar.sdf");
    expectMissing(folder + "/Data/Aar.sdf");
}

TEST_F(TaxYear, ReadsAPageWithDefaultsForWhatIsNoNumber) {
    SetPage("S1", "Fil", "none");
    SetPage("S1", "FlereSider", "00");
    SetPage("S1", "BlankeLinier", "3");
    SetPage("S1", "OffsetX", ".5");
    SetPage("S1", "OffsetY", "-7.25mm");
    SetPage("S1", "Linieafstand", "5,12");
    SetPage("S1", "BogstavBredde", "bred");
    EXPECT_THAT(fYear.GetMetafilData("S1", 1).value(), testing::FieldsAre("", 1, 66, 3, 0, -7.25, 5, 2, true));
    EXPECT_FALSE(fYear.GetMetafilData("S1", 2));
    EXPECT_FALSE(fYear.GetMetafilData("S2", 1));

    SetPage("S1", "Slutlinie", "sidst");
    EXPECT_THAT(Raised([&] { return fYear.GetMetafilData("S1", 1); }).what(), testing::HasSubstr("Slutlinie 'sidst'"));
}

/// A metafile whose record or header at `at` claims a size of `words`.
std::string WithRecordSize(std::string bytes, std::size_t at, std::uint32_t words) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(words >> 8 * i);
    return bytes;
}

/// Some quirks of writers that the player draws as they are meant.
std::vector<std::string> QuirkyBackgrounds() {
    using enum metafile::Function;
    const std::string text = "\2\0\0\0\2\0\0\0AB"s;
    const std::string font = "\xEC\xFF\0\0\0\0\0\0\x90\1\0\0\0\0\0\0\0\0"s;
    const std::string rle =
        "\x28\0\0\0\x40\0\0\0\x40\0\0\0\1\0\x08\0\1\0\0\0\4\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0"s +
        "\0\0\0\0\x40\0\0\1"s;
    return {
        // The widths of the characters left out, or some of them.
        MetafileWithRecord(ExtTextOut, text),
        MetafileWithRecord(ExtTextOut, text + "\x0A\0"s),
        // A face's name without its nul, or no name.
        MetafileWithRecord(CreateFont, font),
        MetafileWithRecord(CreateFont, font + std::string(40, 'A')),
        // A band of the rows of a bitmap, and a bitmap whose rows are packed.
        MetafileWithRecord(SetDibToDevice, "\0\0\1\0\0\0\0\0\0\0\1\0\2\0\0\0\0\0"s +
                                               "\x28\0\0\0\2\0\0\0\2\0\0\0\1\0\x18\0"s + std::string(24, '\0') +
                                               std::string(8, '\x7F')),
        MetafileWithRecord(StretchDib, std::string(22, '\0') + rle),
        // Bytes beyond what a record claims, and a record of a kind that is not played.
        MetafileWithRecord(PatBlt, "\x62\0\xFF\0\2\0\2\0\0\0\0\0\1\2\3\4"s),
        MetafileWithRecord(static_cast<metafile::Function>(0x0626), "\xFF\xFF"s),
    };
}

TEST_F(TaxYear, ADamagedBackgroundFailsAPageButNotALogo) {
    DrawOnSide();
    const std::string placeable = "\xD7\xCD\xC6\x9A" + std::string(18, '\0') + kMetafile;
    const std::string drawing = MetafileWriter().Window(0, 0, 2100, 2970).Text(100, 100, "@FIRMNAME").Bytes();
    ASSERT_GT(drawing.size(), 60U);
    std::vector<std::string> sound = QuirkyBackgrounds();
    sound.insert(sound.end(), {placeable, drawing, drawing + "efter slutningen"});
    // Whole files whose header claims more: one counts its placeable header too.
    constexpr std::size_t kHeaderSize = 6, kPlaceableSize = 22;
    sound.push_back(WithRecordSize(placeable, kPlaceableSize + kHeaderSize, (kMetafile.size() + kPlaceableSize) / 2));
    sound.push_back(WithRecordSize(drawing, kHeaderSize, 0x7FFFFFFF));

    constexpr std::size_t kFirstRecord = 18;
    std::vector<std::pair<std::string, std::string_view>> refused = {
        {"", "filen er ikke en metafil"},
        {placeable.substr(0, 30), "filen er ikke en metafil"},
        {"This is a text and no metafile.", "filen er ikke en metafil"},
        {drawing.substr(0, 60), "filen er beskadiget"},
        // Cut where a record ends, so that only the header tells what is missing.
        {drawing.substr(0, drawing.size() - 6), "filen er beskadiget"},
        {placeable.substr(0, placeable.size() - 2), "filen er beskadiget"},
        {WithRecordSize(drawing, kFirstRecord, 0x8000), "filen er beskadiget"},
        {WithRecordSize(drawing, kFirstRecord, 2), "filen er beskadiget"},
        {WithRecordSize(drawing, drawing.size() - 6, 4), "filen er beskadiget"},
        // An end record of another size than its own, and records without an end.
        {WithRecordSize(drawing + std::string(4, '\0'), drawing.size() - 6, 5), "filen er beskadiget"},
        {WithRecordSize(drawing.substr(0, drawing.size() - 6), kHeaderSize, drawing.size() / 2 - 3),
         "filen er beskadiget"},
    };
    for (const DamagedRecord& record : DamagedRecords()) {
        sound.push_back(MetafileWithRecord(record.Kind, record.Whole));
        refused.emplace_back(MetafileWithRecord(record.Kind, record.Damaged), "filen er beskadiget");
    }

    for (const std::string& bytes : sound) {
        fInstallation.WriteFile("Metafiler/Side.wmf", bytes);
        EXPECT_EQ(GetPage().Background, bytes) << &bytes - sound.data();
    }
    for (const auto& [bytes, reason] : refused) {
        ExpectRefused(fInstallation.WriteFile("Metafiler/Side.wmf", bytes), reason);
    }
}

TEST_F(TaxYear, AnExampleBackgroundIsRefusedWhereverAZeroFilledTailBegins) {
    DrawOnSide();
    const std::string report = ReadTestFile(TestInstallation(TheExample()).Folder() / "Metafiler/Rapport.wmf");
    const auto refused = [&](std::string bytes, std::size_t at, std::string_view replacement) {
        SCOPED_TRACE(at);
        bytes.replace(at, replacement.size(), replacement);
        ExpectRefused(fInstallation.WriteFile("Metafiler/Side.wmf", bytes), "filen er beskadiget");
    };
    // The kind of the disclaimer's text, which then reads as an end record of its size, and a map mode of none.
    constexpr std::size_t kDisclaimerKind = 248, kMapMode = 24;
    ASSERT_EQ(report.substr(kDisclaimerKind, 2), "\x21\x05");
    refused(report, kDisclaimerKind, "\0\0"s);
    refused(report, kMapMode, "\xC7");

    constexpr std::size_t kFirstRecord = 18;
    for (std::size_t tail = kFirstRecord; tail < report.size(); ++tail) {
        const std::string zeros(report.size() - tail, '\0');
        if (report.substr(tail) != zeros) refused(report, tail, zeros);
    }
}

TEST_F(TaxYear, ABackgroundThatCannotBeReadButIsThereIsToldWithItsReason) {
    DrawOnSide();
    const std::filesystem::path file = fInstallation.Folder() / "Metafiler/Side.wmf";
    std::filesystem::create_directories(file);
    ExpectRefused(file, "Navnet er en mappe og ikke en fil");
    std::filesystem::remove(file);
    std::filesystem::create_symlink(file.filename(), file);
    ExpectRefused(file, "Stien går gennem for mange genveje (symbolske links)"_dk);
}

TEST_F(TaxYear, APrintoutHasABackgroundWhenAnyPageHasAFile) {
    fInstallation.SetAttribute({"Metafiler", "S1", "2"}, "Fil", "Side2.mf");
    EXPECT_FALSE(fYear.GetMetafile("S1"));
    fInstallation.WriteFile("Metafiler/Side2.mf", kMetafile);
    EXPECT_TRUE(fYear.GetMetafile("S1"));
}

TEST_F(TaxYear, APrintoutGoesThroughWordWhenItsTemplateExists) {
    EXPECT_EQ(fYear.GetPrintoutKind("S2"), PrintoutKind::Unknown);
    EXPECT_EQ(fYear.GetTemplate("S2"), std::nullopt);
    EXPECT_EQ(fYear.GetPrintoutKind("S1"), PrintoutKind::Printer);
    SetPrintout("Template", "S1.dotx");
    EXPECT_EQ(fYear.GetPrintoutKind("S1"), PrintoutKind::Printer);
    EXPECT_EQ(Raised([&] { return fYear.GetTemplate("S1"); }).Index(), Error::FileNotFound);

    const auto path = fInstallation.WriteFile("Templates/S1.dotx", "");
    EXPECT_EQ(fYear.GetTemplate("s1"), path);
    SetPrintout("MetafilData", "");
    EXPECT_EQ(fYear.GetPrintoutKind("S1"), PrintoutKind::Word);
    SetPrintout("MetafilData", "UKENDT");
    EXPECT_EQ(fYear.GetPrintoutKind("S1"), PrintoutKind::Unknown);
}

TEST_F(TaxYear, PrintoutFlagsCompareExactly) {
    const auto flagsFor = [&](std::string_view value) {
        for (const char* element : {"NoterUdskrives", "BrevUdskrift", "LandeUdskrift"}) SetPrintout(element, value);
        return std::array{fYear.GetNoterUdskrives("S1"), fYear.GetBrevUdskrift("S1"), fYear.GetLandeUdskrift("S1")};
    };
    EXPECT_TRUE(fYear.GetNoterUdskrives("S2"));
    EXPECT_THAT(flagsFor("0"), testing::Each(false));
    EXPECT_THAT(flagsFor("1"), testing::Each(true));
    for (const char* other : {"00", " 1"}) EXPECT_THAT(flagsFor(other), testing::ElementsAre(true, false, false));
}

TEST_F(TaxYear, WritesItsYearAndVersionForPrintedPages) {
    EXPECT_EQ(fYear.ShortYearText(), "2023");
    EXPECT_EQ(TTavoXMLScriptFile(1905, fInstallation.Parameters()).ShortYearText(), "5'");

    fInstallation.Set({"Program", "ScriptVersion"}, "24.1.5");
    for (const auto& [program, text] :
         {std::pair{"3.2.0.0", "3.2.1.5"}, {"v3-2b", "3.2.1.5"}, {"3.2", "3.2"}, {"7", "7"}, {"", ""}}) {
        fInstallation.Set({"Program", "ProgramVersion"}, program);
        EXPECT_EQ(fYear.GetVersionText(), text) << program;
    }
}

}  // namespace
}  // namespace tavolin
