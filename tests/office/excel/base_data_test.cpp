#include "office/excel/base_data.h"

#include <gmock/gmock.h>

#include "config/variables/var_list.h"
#include "core/encoding.h"
#include "core/files/paths.h"
#include "core/number_text.h"
#include "core/text.h"
#include "document/file/saving.h"
#include "office/excel/xlsx_fixture.h"
#include "platform/qt_desktop.h"
#include "script/formula/value_format.h"
#include "support/compound_file_builder.h"
#include "support/example_installation.h"
#include "support/test_host.h"

namespace tavolin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Values = std::vector<std::pair<std::string, std::string>>;

constexpr std::string_view kYear = R"(
text Cpr; text Født; text Død; text Bemærk
number Løn:2; number EG.Løn:2; number Tom; number Skjult; number Deler = 1; number EjerSkiftRuns = 0
formula Andel:3 = 1 / Deler
key Cpr art=10 principal basedata
key Død art=11 principal basedata date
key Født art=12 principal basedata date
key Bemærk art=13 principal basedata
key Løn art=14 principal basedata
key EG.Løn art=15 principal basedata
key Tom art=16 principal basedata
key Andel art=17 basedata onevalue
key Skjult art=18 principal
key Deler art=19 onevalue
procedure EjerSkift { inc EjerSkiftRuns }
form Hoved { "Cpr" field Cpr 20 12 input }
)";

const Values kClient = {{"Cpr", "0101701234"},   {"Født"_dk, "05.03.1925"}, {"Bemærk"_dk, "=Æble & <ø>"_dk},
                        {"EG.Løn"_dk, "365,00"}, {"Løn"_dk, "-3653,65"},    {"Død"_dk, ""}};

class BaseData : public testing::Test, protected ExcelSession {
protected:
    std::unique_ptr<TTavoDoc> Client(const std::vector<std::string>& periodEnds = {}) {
        auto document = Host.NewDocument(periodEnds);
        for (const auto& [name, value] : kClient) EXPECT_EQ(document->SetVarValue(name, value), Error::None);
        return document;
    }
    static Values ValuesOf(TTavoDoc& document) {
        Values values = kClient;
        for (auto& [name, value] : values) value = document.GetVarValue(name).Value;
        return values;
    }
    bool Export() { return ExportBaseDataToExcel(Excel, *Client(), Place); }
    bool ImportRows(const std::string& rows) {
        WriteTestFile(Place.File, XlsxFixture{rows}.Bytes());
        return ImportBaseDataFromExcel(Excel, *Document, Place);
    }
    void ExpectOneMessage(const std::string& reason) {
        EXPECT_THAT(Messages.Texts(), ElementsAre(AllOf(HasSubstr(PathText(Place.File)), HasSubstr(reason))));
        Messages.Boxes.clear();
    }

    TestHost Host{std::string(kYearFrame).append(kYear)};
    std::unique_ptr<TTavoDoc> Document = Host.NewDocument();
    BaseDataSheet Place{Folder / "Kunde.xlsx", "Data"};
    QtDesktop LibreOffice;
};

TEST_F(BaseData, ExportMakesTheFileAndTheSheetAndHandsThemToTheDesktop) {
    Place = {Folder / "Kunde", "Basis", 2, 1, 2, true};
    ASSERT_TRUE(Export());
    const std::filesystem::path file = Folder / "Kunde.xlsx";
    EXPECT_THAT(
        SheetRows(file, "Basis", 10),
        ElementsAre("|", R"("0101701234"|"Cpr")", R"(|"Død")", R"(05.03.1925|"Født")", R"("=Æble & <ø>"|"Bemærk")",
                    R"(-3653,65|"Løn")", R"(365|"EG.Løn")", R"(|"Tom")", R"(1|"Andel")", "|"));
    EXPECT_THAT(Desktop.Opened, ElementsAre(file));
    EXPECT_THAT(Excel.Workbooks(), ElementsAre(file));
    EXPECT_THAT(Messages.Texts(), IsEmpty());

    Desktop.CanOpen = false;
    Place.ExcelDates = false;
    ASSERT_TRUE(Export());
    EXPECT_EQ(SheetRows(file, "Basis", 4).back(), R"("05.03.1925"|"Født")");
    EXPECT_EQ(Query(ReadTestFile(file), kDataEntry, "concat(count(//col), ' ', //col[@min=2]/@width)"), "2 8")
        << "Only the export to the blank sheet fits its columns";
    ExpectOneMessage("er gemt");
}

TEST_F(BaseData, ValuesComeBackInBothDateFormatsWithPeriodsAndThroughLibreOffice) {
    const std::vector<std::string> periodChoices[] = {{}, {"31.03.2023", "30.09.2023"}};
    std::vector<BaseDataSheet> places;
    for (const auto& periods : periodChoices) {
        for (const bool excelDates : {false, true}) {
            places.push_back(
                {.File = Place.File, .SheetName = std::to_string(places.size()), .ExcelDates = excelDates});
            ASSERT_TRUE(ExportBaseDataToExcel(Excel, *Client(periods), places.back()));
        }
    }
    const PrivateFolder resaved;
    ASSERT_EQ(LibreOffice.Convert({Place.File}, "xlsx", resaved.Path()), Desktop::Conversion::Done);

    for (BaseDataSheet place : places) {
        for (const std::filesystem::path& file : {Place.File, resaved / "Kunde.xlsx"}) {
            for (const auto& periods : periodChoices) {
                place.File = file;
                const auto document = Host.NewDocument(periods);
                EXPECT_TRUE(ImportBaseDataFromExcel(Excel, *document, place));
                EXPECT_EQ(ValuesOf(*document), kClient) << place.SheetName << file << periods.size();
            }
        }
    }
    EXPECT_THAT(Messages.Texts(), IsEmpty());
}

TEST_F(BaseData, ExportReadsTheFileAnewAndChangesOnlyItsOwnCells) {
    ASSERT_TRUE(Export());
    const std::string edited =
        XlsxFixture{TextRow(1, {"FELTNAVN"}) + TextRow(3, {"a", "b", "c"}) + TextRow(10, {"d"})}.Bytes();
    WriteTestFile(Place.File, edited);
    ASSERT_TRUE(Export());

    const std::vector<std::string> rows = SheetRows(Place.File, "Data", 10, 3);
    EXPECT_EQ(rows[0], R"("FELTNAVN"||)");
    EXPECT_EQ(rows[2], R"("Død"||"c")");
    EXPECT_EQ(rows[9], R"("d"||)");
    const std::string saved = ReadTestFile(Place.File);
    EXPECT_THAT(ChangedEntries(edited, saved), testing::Each(testing::Ne("xl/styles.xml")));
    // The other sheet only gives up its selection to the sheet written.
    const auto otherCells = [](const std::string& bytes) {
        return Query(bytes, "xl/worksheets/sheet2.xml", "//sheetData//node() | //sheetData//@*");
    };
    EXPECT_EQ(otherCells(saved), otherCells(edited));
}

TEST_F(BaseData, ExportLeavesItsSheetTheActiveOneAndTheOnlySelected) {
    WriteTestFile(Place.File, XlsxFixture().Bytes());
    for (const char* sheet : {"Data", "Ny"}) {
        Place.SheetName = sheet;
        ASSERT_TRUE(Export());
        const std::string bytes = ReadTestFile(Place.File);
        EXPECT_EQ(Workbook(bytes).ActiveSheet(), sheet);
        EXPECT_EQ(Query(bytes, "xl/worksheets/sheet2.xml", "//@tabSelected"), "") << sheet;
    }
    EXPECT_EQ(Query(ReadTestFile(Place.File), kDataEntry, "//@tabSelected"), "") << "The sheet gave up its selection";
    Place.SheetName = "Data";
    ASSERT_TRUE(Export());
    EXPECT_EQ(Query(ReadTestFile(Place.File), kDataEntry, "//@tabSelected"), "1");
}

TEST_F(BaseData, ExportIntoAHiddenSheetLeavesItHiddenAndTheActiveOneActive) {
    Package package(XlsxFixture().Bytes());
    package.Edit("xl/workbook.xml")
        .find_node([](pugi::xml_node node) { return node.attribute("name").value() == std::string_view("Data"); })
        .append_attribute("state") = "veryHidden";
    WriteTestFile(Place.File, package.ToBytes());

    ASSERT_TRUE(Export());
    const std::string bytes = ReadTestFile(Place.File);
    EXPECT_EQ(SheetRows(Place.File, "Data", 2).back(), R"("Cpr"|"0101701234")");
    EXPECT_EQ(Query(bytes, "xl/workbook.xml", "//*[@name='Data']/@state"), "veryHidden");
    EXPECT_EQ(Query(bytes, "xl/worksheets/sheet2.xml", "//@tabSelected"), "1");
    EXPECT_EQ(Excel.ActiveSheet(Place.File, Workbook(bytes)), "Andet");
}

TEST_F(BaseData, AFailedExportSaysWhyAndLeavesTheFile) {
    const auto expectFailure = [&](const std::string& bytes, const std::string& reason) {
        EXPECT_FALSE(ExportBaseDataToExcel(Excel, *Document, Place)) << reason;
        ExpectOneMessage(reason);
        EXPECT_EQ(ReadTestFile(Place.File), bytes);
    };
    const std::string sound = XlsxFixture().Bytes();
    WriteTestFile(Place.File, sound.substr(0, sound.size() / 2));
    expectFailure(sound.substr(0, sound.size() / 2), "beskadiget");
    // An entry that the export only carries over.
    Package withProperties(sound);
    withProperties.Write("docProps/app.xml", "application/xml",
                         "<Properties>" + std::string(500, 'x') + "</Properties>");
    const std::string damaged = WithDamagedEntry(withProperties.ToBytes(), "docProps/app.xml");
    WriteTestFile(Place.File, damaged);
    expectFailure(damaged, "docProps/app.xml er beskadiget");

    WriteTestFile(Place.File, sound);
    for (const char* lock : {"~$Kunde.xlsx", ".~lock.Kunde.xlsx#"}) {
        WriteTestFile(Folder / lock, "");
        expectFailure(sound, "Luk den");
        std::filesystem::remove(Folder / lock);
    }
    {
        const FileSizeLimit fullDisk(100);
        expectFailure(sound, "Filen bliver for stor til disken");
    }
    ASSERT_EQ(Document->SetVarValue("Deler", "0"), Error::None);
    expectFailure(sound, "Variablen Andel");

    Place.File = WriteTestFile(Folder / "Kunde.csv", "a;b");
    expectFailure("a;b", ".xlsx");
    EXPECT_THAT(NamesInFolder(Folder.Path()), ElementsAre("Kunde.csv", "Kunde.xlsx"));
    EXPECT_THAT(Desktop.Opened, IsEmpty());
}

TEST_F(BaseData, ImportSkipsWhatIsNoBaseDataAndEndsAtAnEmptyName) {
    // A name of blanks alone is as empty as an empty one.
    for (const std::string empty : {"", " ", " \t\n"}) {
        Document = Host.NewDocument();
        const int updates = FakeViewOf(*Document).Updates;
        EXPECT_TRUE(ImportRows(TextRow(2, {"FELTNAVN", "VÆRDI"}) + TextRow(3, {"Ukendt", "1"}) +
                               TextRow(4, {"Skjult", "1"}) + TextRow(5, {"Andel", "2"}) + TextRow(6, {"løn", "3"}) +
                               TextRow(7, {" Cpr ", "a"}) + TextRow(8, {"Født", "5.1.2023"}) +
                               TextRow(9, {empty, "x"}) + TextRow(10, {"Tom", "4"})));
        const Values expected = {{"Skjult", ""}, {"Andel", "1"},          {"Løn"_dk, ""},        {"Tom", ""},
                                 {"Cpr", "a"},   {"Født"_dk, "5.1.2023"}, {"EjerSkiftRuns", "1"}};
        for (const auto& [name, value] : expected)
            EXPECT_EQ(Document->GetVarText(name), value) << name << " below '" << empty << "'";
        EXPECT_GT(FakeViewOf(*Document).Updates, updates);
        EXPECT_TRUE(Document->IsModified());
        EXPECT_THAT(Messages.Texts(), IsEmpty());
    }
}

TEST_F(BaseData, AnImportThatTakesNothingSaysWhereItLookedForTheNames) {
    const struct {
        int NameColumn;
        int FirstRow;
        std::string Message;
    } cases[] = {
        {2, 2,
         "Ingen værdier blev indlæst: ingen af navnene i kolonne B fra række 2 findes blandt dette skatteårs "
         "basisoplysninger."_dk},
        {1, 3,
         "Ingen værdier blev indlæst: ingen af navnene i kolonne A fra række 3 findes blandt dette skatteårs "
         "basisoplysninger."_dk},
        {1, 5, "Ingen værdier blev indlæst: kolonne A har intet navn i række 5."_dk},
    };
    for (const auto& each : cases) {
        Document = Host.NewDocument();
        Place.NameColumn = each.NameColumn;
        Place.ValueColumn = 3 - each.NameColumn;
        Place.FirstRow = each.FirstRow;
        EXPECT_TRUE(ImportRows(TextRow(2, {"Cpr", "a"}) + TextRow(3, {"Skjult", "1"}) + TextRow(4, {"løn", "3"})));
        EXPECT_THAT(Messages.Texts(), ElementsAre(each.Message));
        EXPECT_FALSE(Document->IsModified());
        EXPECT_EQ(Document->GetVarText("EjerSkiftRuns"), "1");
        Messages.Boxes.clear();
    }
}

/// Names in column A and the values in C, while the import reads them from B.
const std::string kValuesBeyondTheColumn = TextRow(2, {"Cpr", "", "0202802345"}) + TextRow(3, {"Skjult", "", "1"}) +
                                           TextRow(4, {"Født", "", "01.02.1980"}) + TextRow(5, {"Bemærk", " ", "ny"}) +
                                           TextRow(6, {"Løn", "", "100"});

TEST_F(BaseData, AnImportThatWouldEmptyEveryValueAsksFirstAndNoChangesNothing) {
    Document = Client();
    Messages.Answers = {Answer::No};
    EXPECT_FALSE(ImportRows(kValuesBeyondTheColumn));
    ASSERT_THAT(Messages.Texts(), ElementsAre("Kolonne B er tom i alle 4 rækker. Skal 4 værdier tømmes?"_dk));
    EXPECT_EQ(Messages.Boxes.front().Buttons, MessageButtons::YesNo);
    EXPECT_EQ(ValuesOf(*Document), kClient);
    EXPECT_EQ(Document->GetVarText("EjerSkiftRuns"), "0");

    // One value is enough to go on without a question.
    Messages.Boxes.clear();
    EXPECT_TRUE(ImportRows(ReplaceAll(kValuesBeyondTheColumn, "<t> </t>", "<t>ny</t>")));
    EXPECT_THAT(Messages.Texts(), IsEmpty());
    EXPECT_EQ(Document->GetVarText("Bemærk"_dk), "ny");
    EXPECT_EQ(Document->GetVarText("Cpr"), "");
}

TEST_F(BaseData, AnImportThatWouldEmptyEveryValueEmptiesThemWhenTheAnswerIsYes) {
    Document = Client();
    Messages.Answers = {Answer::Yes};
    EXPECT_TRUE(ImportRows(kValuesBeyondTheColumn));
    EXPECT_THAT(Messages.Texts(), ElementsAre("Kolonne B er tom i alle 4 rækker. Skal 4 værdier tømmes?"_dk));
    const std::string emptied[] = {"Cpr", "Født"_dk, "Bemærk"_dk};
    for (const std::string& name : emptied) EXPECT_EQ(Document->GetVarText(name), "") << name;
    EXPECT_EQ(Document->GetVarText("EjerSkiftRuns"), "1");
}

TEST_F(BaseData, ACellOfBlanksAloneIsEmptyForEveryKindOfValue) {
    for (const bool excelDates : {false, true}) {
        Document = Client();
        Place.ExcelDates = excelDates;
        Messages.Answers = {Answer::Yes};
        EXPECT_TRUE(ImportRows(TextRow(2, {"Cpr", "\t"}) + TextRow(3, {"Født", "\n"}) +
                               TextRow(4, {"Bemærk", " \t\n "}) + TextRow(5, {"Løn", "\t"}) +
                               TextRow(6, {"Tom", "\n"})));
        EXPECT_THAT(Messages.Texts(), ElementsAre("Kolonne B er tom i alle 5 rækker. Skal 5 værdier tømmes?"_dk));
        Messages.Boxes.clear();
        const Values expected = {{"Cpr", ""}, {"Født"_dk, ""}, {"Bemærk"_dk, ""}, {"Løn"_dk, "0"}, {"Tom", ""}};
        for (const auto& [name, value] : expected) EXPECT_EQ(Document->GetVarText(name), value) << name << excelDates;
    }
}

TEST_F(BaseData, ATextWithALineBreakOrATabIsStoredAsItsFileWillHoldIt) {
    EXPECT_TRUE(ImportRows(TextRow(2, {"Bemærk", "Vej 1\nBy\t2"}) + TextRow(3, {"Cpr", "\t0101\n"})));
    EXPECT_EQ(Document->GetVarText("Bemærk"_dk), "Vej 1 By 2");
    EXPECT_EQ(Document->GetVarText("Cpr"), "0101");

    FakeViewOf(*Document).FileNameToSave = Folder / "Kunde.tvk";
    ASSERT_TRUE(SaveAs(*Document));
    const auto reopened = Host.OpenDocument(Folder / "Kunde.tvk");
    EXPECT_EQ(reopened->GetVarText("Bemærk"_dk), "Vej 1 By 2");
    EXPECT_EQ(reopened->GetVarText("Cpr"), "0101");
}

TEST_F(BaseData, ImportTakesTheDatesThatUsersType) {
    const std::pair<bool, const char*> cases[] = {{false, R"(<c s="2"><v>45284</v></c>)"},
                                                  {true, R"(<c><v>45284</v></c>)"},
                                                  {true, R"(<c t="str"><v>24-12-2023</v></c>)"}};
    for (const auto& [excelDates, cell] : cases) {
        Place.ExcelDates = excelDates;
        Document = Host.NewDocument();
        EXPECT_TRUE(ImportRows(std::string(R"(<row r="2"><c t="str"><v>Født</v></c>)") + cell + "</row>"));
        EXPECT_EQ(Document->GetVarText("Født"_dk), "24.12.2023") << cell;
    }
}

TEST_F(BaseData, ABadCellIsNamedAndEndsTheImportWithTheRowsAboveStored) {
    const struct {
        std::string Row;
        bool ExcelDates;
        std::string Message;
    } cases[] = {
        {TextRow(7, {"Løn", "abc"}), false, "Cellen B7  er ikke en talværdi som forventet"_dk},
        {TextRow(7, {"Født", "24-12-2023"}), false, "Cellen B7  har ikke korrekt Tavolin datoformat (dd.mm.yyyy)"},
        {TextRow(7, {"Født", "24-12-23"}), true, "Cellen B7  har ikke det datoformat, Excel er indstillet til"},
        {R"(<row><c t="str"><v>Cpr</v></c><c t="e"><v>#N/A</v></c></row>)", false,
         "Cellen B7  indeholder fejlværdien #N/A"_dk},
        {R"(<row><c><f>C7</f></c></row>)", false, "Cellen A7  indeholder en formel, som ikke er beregnet"},
    };
    Place.FirstRow = 6;
    for (const auto& each : cases) {
        Place.ExcelDates = each.ExcelDates;
        Document = Host.NewDocument();
        EXPECT_FALSE(ImportRows(TextRow(6, {"Cpr", "a"}) + each.Row + TextRow(8, {"Cpr", "b"})));
        EXPECT_THAT(Messages.Texts(), ElementsAre(each.Message));
        EXPECT_EQ(Document->GetVarText("Cpr"), "a");
        EXPECT_EQ(Document->GetVarText("EjerSkiftRuns"), "1");
        Messages.Boxes.clear();
    }
}

TEST_F(BaseData, AWorkbookThatCannotBeReadLeavesTheDocumentUntouched) {
    EXPECT_FALSE(ImportBaseDataFromExcel(Excel, *Document, Place));
    ExpectOneMessage("Filen findes ikke");
    EXPECT_FALSE(ImportRows(TextRow(2, {"Cpr", "a"}) + R"(<row><c t="s"><v>9</v></c></row>)"));
    ExpectOneMessage("Cellen A3 er beskadiget");
    Place.SheetName = "Graf";
    EXPECT_FALSE(ImportRows(TextRow(2, {"Cpr", "a"})));
    ExpectOneMessage("Regnearket \"Graf\" findes ikke");

    EXPECT_FALSE(Document->IsModified());
    EXPECT_EQ(Document->GetVarText("EjerSkiftRuns"), "0");
}

TEST_F(BaseData, AFailureWhileStoringSaysWhyAndKeepsTheRowsAbove) {
    // The municipality passes through its field, whose exit fails.
    TestHost host(std::string(kYearFrame) + ReplaceAll(kYear, "form Hoved { ", R"(
text HP.Kommune; text S10Ind.HP.KomNavn; number Fejl; number Nul = 0
key HP.Kommune art=20 principal basedata
form Hoved { "Kommune" field S10Ind.HP.KomNavn 20 30 input exit { set Fejl = 1 / Nul }
)"));
    Document.reset();
    Document = host.NewDocument();
    EXPECT_FALSE(ImportRows(TextRow(2, {"Cpr", "a"}) + TextRow(3, {"HP.Kommune", "Vejle"}) + TextRow(4, {"Cpr", "b"})));
    ExpectOneMessage("Division med nul");
    EXPECT_EQ(Document->GetVarText("Cpr"), "a");
    EXPECT_EQ(Document->GetVarText("EjerSkiftRuns"), "1");
    Document.reset();
}

TEST_F(BaseData, AWorkbookThatAPasswordProtectsIsNotTakenForALegacyOne) {
    const std::pair<std::vector<std::u16string>, const char*> cases[] = {
        {{u"\x05SummaryInformation", u"DataSpaces", u"EncryptionInfo", u"EncryptedPackage"},
         "beskyttet med en adgangskode"},
        {{u"EncryptedPackage", u"\x05SummaryInformation", u"DataSpaces", u"EncryptionInfo"},
         "beskyttet med en adgangskode"},
        {{u"encryptedpackage", u"ENCRYPTIONINFO"}, "beskyttet med en adgangskode"},
        {{u"Workbook", u"\x05SummaryInformation", u"DataSpaces", u"EncryptionInfo"}, "det gamle Excel-format"},
    };
    for (const auto& [streams, reason] : cases) {
        WriteTestFile(Place.File, CompoundFile(streams));
        EXPECT_FALSE(ImportBaseDataFromExcel(Excel, *Document, Place));
        ExpectOneMessage(reason);
    }

    // LibreOffice may take a protected package, such as one whose streams are named in capitals, for a text.
    struct TakingItForAText : Desktop {
        std::vector<std::filesystem::path> Handed;
        bool OpenFile(const std::filesystem::path&) override { return false; }
        Conversion Convert(const std::vector<std::filesystem::path>& files, std::string_view,
                           const std::filesystem::path& folder, const std::function<bool()>&) override {
            Handed.insert(Handed.end(), files.begin(), files.end());
            WriteTestFile(folder / "Mappe.xlsx", XlsxFixture{TextRow(2, {"Cpr", "#N/A"})}.Bytes());
            return Conversion::Done;
        }
    } converter;
    Desktop.Converter = &converter;
    for (const auto& streams : {cases[0].first, std::vector<std::u16string>{u"ENCRYPTIONINFO", u"ENCRYPTEDPACKAGE"}}) {
        WriteTestFile(Place.File, CompoundFile(streams));
        EXPECT_FALSE(ImportBaseDataFromExcel(Excel, *Document, Place));
        ExpectOneMessage("beskyttet med en adgangskode");
    }
    EXPECT_THAT(converter.Handed, IsEmpty());
    EXPECT_EQ(Document->GetVarText("Cpr"), "");
}

TEST_F(BaseData, ALegacyWorkbookIsReadThroughACopyAndNeverWritten) {
    ASSERT_TRUE(Export());
    ASSERT_EQ(LibreOffice.Convert({Place.File}, "xls", Folder.Path()), Desktop::Conversion::Done);
    const std::string legacy = ReadTestFile(Folder / "Kunde.xls");
    Place.File = WriteTestFile(Folder / "Gammel.xlsx", legacy);
    EXPECT_FALSE(ImportBaseDataFromExcel(Excel, *Document, Place));
    ExpectOneMessage("LibreOffice");

    Desktop.Converter = &LibreOffice;
    EXPECT_TRUE(ImportBaseDataFromExcel(Excel, *Document, Place));
    EXPECT_EQ(ValuesOf(*Document), kClient);

    Place.FirstRow = 3;
    EXPECT_FALSE(Export());
    NameToGive = Place.File;
    EXPECT_FALSE(Export());
    ExpectOneMessage("det gamle Excel-format");
    NameToGive = Folder / "Ny";
    EXPECT_TRUE(Export());
    EXPECT_THAT(SheetRows(Folder / "Ny.xlsx", "Data", 3, 1), ElementsAre("", R"("Cpr")", R"("Cpr")"));

    WriteTestFile(Folder / "Ny.xlsx", XlsxFixture{TextRow(1, {"mit"})}.Bytes());
    EXPECT_TRUE(Export());
    EXPECT_THAT(SheetRows(Folder / "Ny.xlsx", "Data", 3, 1), ElementsAre(R"("mit")", "", R"("Cpr")"));
    EXPECT_EQ(ReadTestFile(Place.File), legacy);
}

TEST(ExampleBaseData, ComeBackIntoANewCalculationWithOrWithoutPeriodsAndBlankNumbersStayBlank) {
    ExcelSession session;
    TestHost host{TheExample()};
    const BaseDataSheet place{session.Folder / "Holm.xlsx", "Basis"};
    const auto valuesOf = [](TTavoDoc& document) {
        Values values;
        for (const VarInfo& record : document.VariableTable().Records()) {
            if (!record.BaseData) continue;
            values.emplace_back(record.Name,
                                document.GetVarValue(record.Name, {.Decimals = ValueFormat::kMaxDecimals}).Value);
        }
        return values;
    };

    const auto couple = host.OpenDocument(host.Installation.Folder() / kExampleCouple);
    ASSERT_TRUE(ExportBaseDataToExcel(session.Excel, *couple, place));
    const Values exported = valuesOf(*couple);
    EXPECT_THAT(exported, testing::IsSupersetOf({std::pair<std::string, std::string>("Civilstand", "Gift"),
                                                 {"ÆF.Kilometer"_dk, ""},
                                                 {"HP.Kilometer", "64,000"}}));

    for (const std::vector<std::string>& periodEnds : {std::vector<std::string>(), {"30.04.2023", "31.08.2023"}}) {
        const auto fresh = host.NewDocument(periodEnds);
        EXPECT_TRUE(ImportBaseDataFromExcel(session.Excel, *fresh, place));
        EXPECT_EQ(valuesOf(*fresh), exported) << periodEnds.size();

        // Where a number has a value, an empty cell gives it what an empty entry does.
        WriteTestFile(place.File, XlsxFixture{TextRow(1, {"HP.Kilometer", ""})}.Bytes());
        session.Messages.Answers = {Answer::Yes};
        EXPECT_TRUE(
            ImportBaseDataFromExcel(session.Excel, *fresh, {.File = place.File, .SheetName = "Data", .FirstRow = 1}));
        EXPECT_EQ(fresh->GetVarValue("HP.Kilometer").Value, "0,0") << periodEnds.size();
        EXPECT_THAT(session.Messages.Texts(),
                    ElementsAre("Kolonne B er tom i alle 1 rækker. Skal 1 værdier tømmes?"_dk));
        session.Messages.Boxes.clear();
        ASSERT_TRUE(ExportBaseDataToExcel(session.Excel, *couple, place));
    }
    EXPECT_THAT(session.Messages.Texts(), IsEmpty());
}

}  // namespace
}  // namespace tavolin
