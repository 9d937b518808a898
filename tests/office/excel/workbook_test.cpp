#include <gmock/gmock.h>

#include "core/encoding.h"
#include "core/files/private_folder.h"
#include "core/text.h"
#include "office/excel/workbook_file.h"
#include "office/excel/xlsx/formula_shift.h"
#include "office/excel/xlsx/workbook_error.h"
#include "office/excel/xlsx_fixture.h"
#include "office/ooxml/zip_archive.h"

namespace tavolin {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Type = CellValue::Type;

TDateValue Date(std::string_view text) {
    return TDateValue::Parse(text);
}

/// The workbook's bytes after `edit` has worked on the sheet "Data".
std::string Edited(const std::string& bytes, const std::function<void(Worksheet&)>& edit) {
    Workbook workbook(bytes);
    Worksheet sheet = workbook.OpenSheet("Data");
    edit(sheet);
    return workbook.ToBytes();
}

CellValue ReadCell(const std::string& bytes, std::string_view address, std::string_view sheet = "Data") {
    return Workbook(bytes).OpenSheet(sheet).Read(At(address));
}

TEST(Workbook, ReadsEveryKindOfCell) {
    const struct {
        std::string Cell;
        Type Kind;
        std::string Text;
        std::string Date;
    } cases[] = {
        {R"(<c t="s"><v>1</v></c>)", Type::Text, "Søren Ås"_dk},
        {R"(<c t="s"><v>0</v></c>)", Type::Empty},
        {R"(<c t="inlineStr"><is><t>a_x000D_b_x005F_x0041_ &amp; 日</t></is></c>)", Type::Text, "a\rb_x0041_ & ?"},
        {R"(<c t="str"><f>A2</f><v>007</v></c>)", Type::Text, "007"},
        {R"(<c t="str"><f>""</f><v/></c>)", Type::Empty},
        {R"(<c><f>0.1+0.2</f><v>0.30000000000000004</v></c>)", Type::Number, "0,3"},
        {R"(<c><v>-1.5E+17</v></c>)", Type::Number, "-150000000000000000"},
        {R"(<c><v>-0</v></c>)", Type::Number, "0"},
        {R"(<c s="4"><v>45356</v></c>)", Type::Number, "45356", "05.03.2024"},
        {R"(<c s="2"><v>45356.75</v></c>)", Type::Date, "45356,75", "05.03.2024"},
        {R"(<c s="3"><v>59</v></c>)", Type::Date, "59", "28.02.1900"},
        {R"(<c s="3"><v>60</v></c>)", Type::Number, "60"},
        {R"(<c t="d"><v>2024-03-05T10:00:00</v></c>)", Type::Date, "2024-03-05T10:00:00", "05.03.2024"},
        {R"(<c t="b"><v>1</v></c>)", Type::Text, "SAND"},
        {R"(<c t="e"><f>1/0</f><v>#DIV/0!</v></c>)", Type::Error, "#DIV/0!"},
        {R"(<c><f>1+1</f><v/></c>)", Type::Uncalculated},
        {R"(<c s="1"/>)", Type::Empty},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Cell);
        const XlsxFixture file{.Rows = R"(<row r="3"/><row><c r="B4"/>)" + each.Cell + "</row>",
                               .SharedStrings = R"(<si><t/></si><si><r><rPr><b/></rPr><t>Søren</t></r><r><t> </t></r>)"
                                                R"(<r><t>Ås</t></r><rPh><t>x</t></rPh></si>)"};
        const CellValue value = ReadCell(file.Bytes(), "C4");
        EXPECT_EQ(value.Kind, each.Kind);
        EXPECT_EQ(value.Text, each.Text);
        EXPECT_EQ(value.Date.Format(), each.Date);
    }
}

TEST(Workbook, RefusesDamagedCells) {
    for (const char* row : {R"(<row><c t="s"><v>0</v></c></row>)", R"(<row><c><v>1,5</v></c></row>)",
                            R"(<row><c><v>inf</v></c></row>)", R"(<row><c r="1A"/></row>)", R"(<row r="0"/>)"}) {
        EXPECT_THROW(ReadCell(XlsxFixture{row}.Bytes(), "A1"), WorkbookError) << row;
    }
}

TEST(Workbook, TextsComeBackAsTheyWereWritten) {
    for (const std::string text : {"0101701234", "=1+1", " a ", " ", "<&>\"", "a\r\n\x01", "_x0041_", "\x80\xC6"}) {
        const std::string bytes = Edited(XlsxFixture().Bytes(), [&](Worksheet& sheet) { sheet.WriteText({}, text); });
        EXPECT_EQ(ReadCell(bytes, "A1").Kind, Type::Text);
        EXPECT_EQ(ReadCell(bytes, "A1").Text, text);
    }
}

TEST(Workbook, NumbersAreStoredAsTheyReadAndZeroWithoutASign) {
    const std::pair<double, const char*> cases[] = {{-0.0, "0"}, {0.0, "0"}, {-2.5, "-2.5"}, {1e-20, "1e-20"}};
    for (const auto& [number, stored] : cases) {
        const std::string bytes =
            Edited(XlsxFixture().Bytes(), [&](Worksheet& sheet) { sheet.WriteNumber({}, number); });
        EXPECT_EQ(Query(bytes, kDataEntry, "string(//c[@r='A1']/v)"), stored);
    }
}

TEST(Workbook, NewCellsTakeTheirPlaceAndTheStyleOfTheirRowOrColumn) {
    const XlsxFixture file{
        .Rows = R"(<row r="2" spans="1:3"><c r="A2" s="1" t="s" vm="1"><v>0</v></c><c r="C2"><v>1</v></c></row>)"
                R"(<row r="5" s="1" customFormat="1"/>)",
        .BeforeRows = R"(<dimension ref="A2:C5"/><cols><col min="2" max="3" style="4"/></cols>)"};
    const std::string bytes = Edited(file.Bytes(), [](Worksheet& sheet) {
        for (const char* address : {"B6", "B5", "AA2", "B2", "A2", "A1", "B3"}) sheet.WriteNumber(At(address), 2.5);
        sheet.WriteText(At("A9"), "");
    });
    EXPECT_EQ(Query(bytes, kDataEntry, "//row/@r"), "1 2 3 5 6");
    EXPECT_EQ(Query(bytes, kDataEntry, "//c/@*"), "A1 A2 1 B2 4 C2 AA2 B3 4 B5 1 B6 4");
    EXPECT_EQ(Query(bytes, kDataEntry, "//@spans | //dimension/@ref"), "A1:AA6");
}

TEST(Workbook, AWriteDropsTheCalculationChainAndCopiesTheRest) {
    const std::string before = XlsxFixture().Bytes();
    const std::string after = Edited(before, [](Worksheet& sheet) { sheet.WriteText({}, "x"); });
    EXPECT_THAT(ChangedEntries(before, after),
                UnorderedElementsAre("[Content_Types].xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels", kDataEntry,
                                     "xl/calcChain.xml"));
    EXPECT_FALSE(Package(after).Has("xl/calcChain.xml"));
    EXPECT_EQ(Query(after, "xl/workbook.xml", "*"), "workbookPr mc:AlternateContent bookViews sheets calcPr extLst");
    EXPECT_EQ(Query(after, "xl/workbook.xml", "calcPr/@fullCalcOnLoad"), "1");
}

TEST(Workbook, ADateGetsADateFormatOnceAndKeepsTheRestOfItsStyle) {
    const auto writeDates = [](Worksheet& sheet) {
        for (const char* address : {"A1", "B1", "C1"}) sheet.WriteDate(At(address), Date("5.3.1925"));
    };
    std::string bytes =
        Edited(XlsxFixture{R"(<row><c s="1"/><c s="3"/><c s="1"/></row><row><c s="1"/></row>)"}.Bytes(), writeDates);
    bytes = Edited(bytes, [](Worksheet& sheet) { sheet.WriteDate(At("A2"), Date("5.3.1925")); });
    EXPECT_EQ(Query(bytes, kDataEntry, "//c/@s"), "5 3 5 5");
    EXPECT_EQ(Query(bytes, "xl/styles.xml", "cellXfs/@count | cellXfs/xf[6]//@*"), "6 167 1 1 center");
    EXPECT_EQ(Query(bytes, "xl/styles.xml", "numFmts/@count | numFmts/*[3]/@*"), "3 167 dd/mm/yyyy");
}

TEST(Workbook, AFormatCompletesAStyleSheetThatLacksWhatItPointsAt) {
    constexpr std::string_view kDangling =
        "count(cellXfs/xf[@fontId >= count(/*/fonts/font) or @fillId >= count(/*/fills/fill) or "
        "@borderId >= count(/*/borders/border) or @xfId >= count(/*/cellStyleXfs/xf)])";
    const struct {
        std::string Styles;
        std::string Lists;
        std::string Counts;
    } cases[] = {
        {"", "numFmts fonts fills borders cellStyleXfs cellXfs cellStyles", "1 2 1 1 2 1 none gray125 Normal"},
        {R"(<fonts count="2"><font/><font><b/></font></fonts><fills/><cellXfs count="1"><xf fontId="1"/></cellXfs>)"
         R"(<cellStyles count="0"/><dxfs count="0"/>)",
         "numFmts fonts fills borders cellStyleXfs cellXfs cellStyles dxfs", "2 2 1 1 2 1 none gray125 Normal"},
        {R"(<fonts count="1"><font/></fonts><fills count="2"><fill/><fill/></fills><borders count="1"><border/>)"
         R"(</borders><cellStyleXfs count="1"><xf/></cellStyleXfs><cellXfs count="1"><xf xfId="0"/></cellXfs>)",
         "numFmts fonts fills borders cellStyleXfs cellXfs", "1 2 1 1 2"},
    };
    for (const auto& [styles, lists, counts] : cases) {
        Package package(XlsxFixture().Bytes());
        package.Write("xl/styles.xml", package.ContentType("xl/styles.xml"),
                      R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" + styles +
                          "</styleSheet>");
        const std::string bytes =
            Edited(package.ToBytes(), [](Worksheet& sheet) { sheet.WriteDate(At("A1"), Date("5.3.1925")); });
        EXPECT_EQ(Query(bytes, "xl/styles.xml", "*"), lists) << styles;
        EXPECT_EQ(Query(bytes, "xl/styles.xml",
                        "*[self::fonts or self::fills or self::borders or self::cellStyleXfs or self::cellXfs or "
                        "self::cellStyles]/@count | fills/fill/patternFill/@patternType | cellStyles/*/@name"),
                  counts)
            << styles;
        EXPECT_EQ(Query(bytes, "xl/styles.xml", std::string(kDangling)), "0") << styles;
    }
}

TEST(Workbook, DatesFollowTheDateSystemAndEarlierOnesAreTexts) {
    const struct {
        bool From1904;
        const char* Date;
        const char* Stored;
    } cases[] = {{false, "05.03.2024", "45356"},      {true, "05.03.2024", "43894"},
                 {false, "01.03.1900", "61"},         {true, "01.01.1904", "0"},
                 {false, "28.02.1900", "28.02.1900"}, {true, "31.12.1903", "31.12.1903"}};
    for (const auto& each : cases) {
        const CellValue value = ReadCell(Edited(XlsxFixture{.From1904 = each.From1904}.Bytes(),
                                                [&](Worksheet& sheet) { sheet.WriteDate({}, Date(each.Date)); }),
                                         "A1");
        EXPECT_EQ(value.Text, each.Stored);
        EXPECT_EQ(value.Kind == Type::Date ? value.Date.Format() : value.Text, each.Date);
    }
}

TEST(Workbook, OverwritingTheOriginOfASharedFormulaLeavesTheOtherCellsTheirs) {
    const XlsxFixture file{
        R"(<row><c><f t="shared" ref="A1:B2" si="0">D1*$E$1</f></c><c><f t="shared" si="0"/></c>)"
        R"(<c><f t="shared" ref="C1:C2" si="1">A1</f></c></row>)"
        R"(<row><c><f t="shared" si="0"/></c><c><f t="shared" si="0"/></c><c><f t="shared" si="1"/></c></row>)"};
    const std::string bytes = Edited(file.Bytes(), [](Worksheet& sheet) {
        for (const char* address : {"A2", "A1"}) sheet.WriteNumber(At(address), 1);
    });
    EXPECT_EQ(Query(bytes, kDataEntry, "//f/text()"), "E1*$E$1 A1 E2*$E$1");
    EXPECT_EQ(Query(bytes, kDataEntry, "//f/@si"), "1 1");
}

TEST(Workbook, ACopiedFormulaMovesOnlyItsRelativeReferences) {
    const std::pair<const char*, const char*> cases[] = {
        {"A1+$A1+A$1+$A$1-SUM(Z9:AA10)", "B3+$A3+B$1+$A$1-SUM(AA11:AB12)"},
        {"SUM(A:$C,2:$5)", "SUM(B:$C,4:$5)"},
        {R"(LOG10(A1)&"A1 "" B2"&1E5&1.5)", R"(LOG10(B3)&"A1 "" B2"&1E5&1.5)"},
        {"'Q1 A1''s'!A1+Ark1!B2+[1]Ark2!C3+Jan:Dec!A1", "'Q1 A1''s'!B3+Ark1!C4+[1]Ark2!D5+Jan:Dec!B3"},
        {"Tab1[[#This Row],[A1'[]]*A1*LønA1*Sats.A1*ABCD1", "Tab1[[#This Row],[A1'[]]*B3*LønA1*Sats.A1*ABCD1"},
        {"XFD1048576+#REF!+\"open", "A2+#REF!+\"open"},
    };
    for (const auto& [formula, shifted] : cases) EXPECT_EQ(ShiftFormula(formula, 2, 1), shifted);
}

TEST(Workbook, RefusesCellsThatCannotChangeOnTheirOwn) {
    Workbook workbook(XlsxFixture{.Rows = R"(<row><c r="E1"><f t="array" ref="E1:E2">A1:A2</f></c>)"
                                          R"(<c r="F1" cm="1"><f t="array" ref="F1">1</f></c></row>)",
                                  .Table = R"(ref="A1:B4" totalsRowCount="1")"}
                          .Bytes());
    Worksheet sheet = workbook.OpenSheet("Data");
    for (const char* address : {"B1", "A4", "E1", "E2"})
        EXPECT_THROW(sheet.WriteNumber(At(address), 1), WorkbookError) << address;
    EXPECT_THROW(sheet.WriteNumber({kLastSheetRow + 1, 1}, 1), WorkbookError);
    for (const char* address : {"A2", "B3", "C1", "F1"}) EXPECT_NO_THROW(sheet.WriteNumber(At(address), 1)) << address;
}

TEST(Workbook, ClearingLeavesOnlyWhatIsNotAboutCells) {
    const XlsxFixture file{.Rows = "<row><c><f>SUM(Tal[Kr])</f></c></row>",
                           .BeforeRows = R"(<dimension ref="A1"/><sheetFormatPr/><cols><col min="1" max="9"/></cols>)",
                           .AfterRows = R"(<mergeCells/><conditionalFormatting/><conditionalFormatting/><pageSetup/>)"
                                        R"(<tableParts/><extLst><ext><dataValidations/></ext></extLst>)",
                           .Table = R"(displayName="Tal" ref="A1:B4")"};
    const std::string bytes = Edited(file.Bytes(), [](Worksheet& sheet) {
        sheet.Clear();
        sheet.WriteNumber(At("B1"), 1);
        ColumnLengths lengths;
        lengths.Include(1, "");
        lengths.Include(2, "05.03.2024");
        sheet.FitColumns(lengths);
    });
    EXPECT_EQ(Query(bytes, kDataEntry, ".//*"), "sheetFormatPr cols col sheetData row c v pageSetup");
    EXPECT_EQ(Query(bytes, kDataEntry, "//col/@*"), "2 2 12 1");
    EXPECT_FALSE(Package(bytes).Has("xl/tables/table1.xml"));
}

TEST(Workbook, ClearingRefusesATableThatAnotherSheetUses) {
    Package package(XlsxFixture{.Table = R"(displayName="Tal" ref="A1:B4")"}.Bytes());
    package.Edit("xl/worksheets/sheet2.xml").first_element_by_path("sheetData/row/c/f").text() = "SUM(Tal[Kr])";
    EXPECT_THROW(Edited(package.ToBytes(), &Worksheet::Clear), WorkbookError);
}

TEST(Workbook, AddsSheetsUnderValidNamesAndSelectsOneAtATime) {
    Workbook workbook(XlsxFixture().Bytes());
    EXPECT_EQ(workbook.ActiveSheet(), "Andet");
    for (const char* name : {"Løn", "graf", "a/b"}) workbook.AddSheet(name);
    workbook.Activate("Løn");

    const std::string bytes = workbook.ToBytes();
    EXPECT_THAT(Workbook(bytes).SheetNames(), ElementsAre("Data", "Andet", "Løn", "Ark5", "Ark6"));
    EXPECT_EQ(Workbook(bytes).ActiveSheet(), "Løn");
    EXPECT_EQ(Query(bytes, "xl/workbook.xml", "//@sheetId"), "1 7 2 8 9 10");
    EXPECT_EQ(Query(bytes, "xl/worksheets/sheet2.xml", "//@tabSelected"), "");
    EXPECT_EQ(ValidSheetName(" 'a/:?[\\]*' "), "_a________");
}

TEST(Workbook, TheActiveSheetIsSelectedInItsOwnView) {
    const struct {
        std::string BeforeRows;
        std::string Children;
        std::string Views;
    } cases[] = {
        {"", "sheetViews sheetView sheetData", "1 0"},
        {R"(<sheetPr/><dimension ref="A1"/><sheetFormatPr defaultRowHeight="15"/>)",
         "sheetPr dimension sheetViews sheetView sheetFormatPr sheetData", "1 0"},
        {R"(<sheetViews><sheetView zoomScale="80" workbookViewId="0"/></sheetViews>)", "sheetViews sheetView sheetData",
         "80 0 1"},
        {R"(<sheetViews><sheetView workbookViewId="1"/></sheetViews>)", "sheetViews sheetView sheetView sheetData",
         "1 1 0"},
    };
    for (const auto& each : cases) {
        Workbook workbook(XlsxFixture{.BeforeRows = each.BeforeRows}.Bytes());
        workbook.Activate("Data");
        const std::string bytes = workbook.ToBytes();
        EXPECT_EQ(Query(bytes, kDataEntry, "/*/*/descendant-or-self::*"), each.Children) << each.BeforeRows;
        EXPECT_EQ(Query(bytes, kDataEntry, "//sheetView/@*"), each.Views) << each.BeforeRows;
    }

    // A sheet that is selected already is left as it is.
    const std::string bytes = XlsxFixture().Bytes();
    Workbook workbook(bytes);
    workbook.Activate("Andet");
    EXPECT_THAT(ChangedEntries(bytes, workbook.ToBytes()), testing::Each("xl/workbook.xml"));
}

TEST(Workbook, AnotherSheetIsReadAsFarAsItsViewsAndChangedOnlyWhenSelected) {
    // The cells of the first two are no XML, which only reading them would find.
    const struct {
        std::string Xml;
        const char* Selected;
    } cases[] = {
        {R"(<worksheet xmlns="m"><sheetViews><sheetView workbookViewId="0"/></sheetViews><sheetData><row>)", nullptr},
        {R"(<worksheet xmlns="m"><sheetPr/><dimension ref="A1"/><sheetData ><row>)", nullptr},
        {R"(<x:worksheet xmlns:x="m"><x:sheetViews><x:sheetView tabSelected="1" workbookViewId="0"/></x:sheetViews>)"
         R"(<x:sheetData/></x:worksheet>)",
         "1"},
        {R"(<worksheet xmlns="m"><sheetViews><sheetView tabSelected="true" workbookViewId="0"/>)"
         R"(<sheetView tabSelected="1" workbookViewId="1"/></sheetViews><sheetData/></worksheet>)",
         "true 1"},
    };
    for (const auto& each : cases) {
        Package package(XlsxFixture().Bytes());
        package.Write(kDataEntry, package.ContentType(kDataEntry), each.Xml);
        const std::string bytes = package.ToBytes();
        if (each.Selected) {
            EXPECT_EQ(Query(bytes, kDataEntry, "//@tabSelected"), each.Selected);
        }

        Workbook workbook(bytes);
        workbook.Activate("Andet");
        const std::string saved = workbook.ToBytes();
        std::vector<std::string> changed = ChangedEntries(bytes, saved);
        std::erase(changed, "xl/workbook.xml");
        EXPECT_EQ(changed, each.Selected ? std::vector<std::string>{kDataEntry} : std::vector<std::string>{})
            << each.Xml;
        if (each.Selected) {
            EXPECT_EQ(Query(saved, kDataEntry, "//@tabSelected"), "") << each.Xml;
        }
    }
}

TEST(Workbook, ASelectedSheetGivesUpItsSelectionWithItsCellsLeftUnread) {
    constexpr std::string_view kViews =
        R"(<x:worksheet xmlns:x="m"><x:sheetViews><x:sheetView tabSelected="1" workbookViewId="0"/></x:sheetViews>)";
    constexpr std::string_view kDeselected =
        R"(<x:worksheet xmlns:x="m"><x:sheetViews><x:sheetView workbookViewId="0"/></x:sheetViews>)";
    // Cells that are no XML, and cells that come to more than may be read.
    std::string many = "<x:sheetData>";
    while (many.size() <= ZipReader::kMaxUnpackedSize)
        many += R"(<x:row  r = "1"><x:c r="A1"><x:v>1</x:v></x:c></x:row>)";
    for (const std::string& cells : {std::string(R"(<x:sheetData  ><x:row>)"), many + "</x:sheetData></x:worksheet>"}) {
        Package package(XlsxFixture().Bytes());
        package.Write(kDataEntry, package.ContentType(kDataEntry), std::string(kViews) + cells);
        const std::string bytes = package.ToBytes();

        Workbook workbook(bytes);
        workbook.Activate("Andet");
        const std::string saved = workbook.ToBytes();
        EXPECT_EQ(Workbook(saved).ActiveSheet(), "Andet");
        ZipReader reader(saved);
        const std::vector<std::string> names = reader.Names();
        const std::string text = reader.UnpackToCopy(std::ranges::find(names, kDataEntry) - names.begin());
        EXPECT_TRUE(text.starts_with("<?xml ")) << text.substr(0, 200);
        EXPECT_TRUE(text.substr(text.find("<x:worksheet")) == std::string(kDeselected) + cells) << text.substr(0, 200);
    }
}

TEST(Workbook, AHiddenSheetIsNeitherShownNorActivated) {
    for (const char* state : {"hidden", "veryHidden"}) {
        Package package(XlsxFixture().Bytes());
        package.Edit("xl/workbook.xml")
            .find_node([](pugi::xml_node node) { return node.attribute("name").value() == std::string_view("Data"); })
            .append_attribute("state") = state;
        const std::string bytes = package.ToBytes();

        Workbook workbook(bytes);
        workbook.Activate("Data");
        const std::string saved = workbook.ToBytes();
        EXPECT_THAT(ChangedEntries(bytes, saved), testing::IsEmpty()) << state;
        EXPECT_EQ(Workbook(saved).ActiveSheet(), "Andet");
    }
}

TEST(Workbook, KeepsThePrefixAndTheNamespacesOfAStrictFile) {
    const std::string plain = XlsxFixture().Bytes();
    ZipWriter strict;
    for (const std::string& name : ZipReader(plain).Names()) {
        std::string xml = ReplaceAll(Package(plain).Read(name), kRelationshipsNamespace,
                                     "http://purl.oclc.org/ooxml/officeDocument/relationships");
        if (name == kDataEntry) xml = R"(<x:worksheet xmlns:x="urn:main"><x:sheetData/></x:worksheet>)";
        strict.Add(name, ReplaceAll(xml, "http://schemas.openxmlformats.org/spreadsheetml/2006/main", "urn:main"));
    }
    Workbook workbook(Edited(std::move(strict).Finish(), [](Worksheet& sheet) { sheet.WriteText({}, "a"); }));
    workbook.AddSheet();

    const std::string bytes = workbook.ToBytes();
    EXPECT_EQ(Query(bytes, kDataEntry, ".//*"), "x:sheetData x:row x:c x:is x:t");
    EXPECT_EQ(ReadCell(bytes, "A1").Text, "a");
    EXPECT_EQ(Query(bytes, "xl/worksheets/sheet3.xml", "namespace-uri()"), "urn:main");
}

TEST(Workbook, AFileThatCannotBeReadSaysWhy) {
    const PrivateFolder folder;
    try {
        ReadWorkbookBytes(folder.Path());
        ADD_FAILURE() << "Read a folder";
    } catch (const WorkbookError& failure) {
        EXPECT_EQ(failure.what(), "Filen kunne ikke læses: Navnet er en mappe og ikke en fil"_dk);
    }
}

}  // namespace
}  // namespace tavolin
