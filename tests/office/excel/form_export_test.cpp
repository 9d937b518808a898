#include "office/excel/form_export.h"

#include <gmock/gmock.h>

#include "document/periods/doc_array.h"
#include "forms/fonts/fonts.h"
#include "forms/form.h"
#include "office/excel/xlsx_fixture.h"
#include "script/document/document_api.h"
#include "support/test_host.h"

namespace tavolin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kYear = R"(
number Løn:2 = -1234.5; number Børn = 3; text Gift = "Ja"; number Stor = 123456789012; number Tom
text Cpr = "0101701234"; text Født = "5.3.1925"; text Død
form Hoved "Løn/pension*: [alle] ægtefælle samlet" size 70 10 {
    "Løn i alt"            field Løn 30 14 input format "2"
    ""
    "Børn          =gift"  field Børn 8 5 input format "3"; field Gift 30 5 input format "N"
    "Cpr"                  field Cpr 30 12 input
    "Født"                 field Født 30 10 input format "D"; field Død 45 10 input format "D"
    "Stor"                 field Stor 30 9 input; field Tom 45 9 input format "*"
    "En lang linje, som ikke gør sin kolonne bredere"
}
form Graf "Graf" { "Kurve" }
number Udgift:2 = -1234.5; number Rabat:2 = 1234.5
form Fradrag "Fradrag" {
    "Udgift" field Udgift 30 14 input format "-N2"
    "Rabat"  field Rabat 30 14 input format "-N2"
}
)";
constexpr std::string_view kSheet = "Løn_pension__ _alle_ ægtefælle";

class FormExport : public testing::Test, protected ExcelSession {
protected:
    bool Export(std::string_view name = "Hoved") {
        TTavoForm form(*Document, Document->Script().NewForm(SymbolCode(name)), Document->CreateDocArray(), Fonts,
                       FormKind::Screen);
        return ExportFormToExcel(Excel, form);
    }

    TestHost Host{std::string(kYearFrame).append(kYear)};
    std::unique_ptr<TTavoDoc> Document = Host.NewDocument();
    TFonts Fonts{false};
    const std::filesystem::path File = Folder / "Kunde.2023.xlsx";
};

TEST_F(FormExport, WritesEachLineAsARowOfTypedCellsBesideTheDocument) {
    Document->SetFilePath(Folder / "Kunde.2023.tvk");
    for (const bool minusSign : {true, false}) {
        Fonts.NegSign = minusSign;
        ASSERT_TRUE(Export());
        EXPECT_THAT(SheetRows(File, kSheet, 6, 5),
                    ElementsAre(R"("Løn i alt"|||-1234,5|)", "||||", R"("Børn"|3|"=gift"|"Ja"|)",
                                R"("Cpr"|||"0101701234"|)", R"("Født"|||05.03.1925|)", R"("Stor"|||"1234567.."|)"));
    }
    const std::string bytes = ReadTestFile(File);
    const std::string style = Query(bytes, kDataEntry, "//c[@r='D1']/@s");
    EXPECT_EQ(Query(bytes, "xl/styles.xml", "cellXfs/xf[" + style + "+1]/@numFmtId"), "2");
    EXPECT_EQ(Query(bytes, "xl/styles.xml", "//@formatCode"), "0.000 dd/mm/yyyy");
    EXPECT_EQ(Query(bytes, kDataEntry, "//col/@width"), "11 7 7 12");
    EXPECT_THAT(Workbook(bytes).SheetNames(), ElementsAre(kSheet));
    EXPECT_EQ(Query(bytes, kDataEntry, "//sheetView/@tabSelected"), "1");
    EXPECT_THAT(Desktop.Opened, ElementsAre(File, File));
}

TEST_F(FormExport, WipesItsOwnSheetAndKeepsTheOthers) {
    Workbook users(XlsxFixture{TextRow(1, {"mit"})}.Bytes());
    const std::string sheet = users.AddSheet("LØN_PENSION__ _ALLE_ ÆGTEFÆLLE");
    users.OpenSheet(sheet).WriteText(At("A2"), "gammelt");
    WriteTestFile(File, users.ToBytes());
    Document->SetFilePath(Folder / "Kunde.2023.tvk");

    ASSERT_TRUE(Export());
    EXPECT_THAT(SheetRows(File, sheet, 2, 1), ElementsAre(R"("Løn i alt")", ""));
    EXPECT_THAT(SheetRows(File, "Data", 1, 1), ElementsAre(R"("mit")"));
    EXPECT_EQ(Workbook(ReadTestFile(File)).ActiveSheet(), sheet);
}

TEST_F(FormExport, FindsItsSheetAgainWhenAChartSheetHasItsTitle) {
    WriteTestFile(File, XlsxFixture().Bytes());
    NameToGive = File;
    ASSERT_TRUE(Export("Graf"));
    ASSERT_TRUE(Export("Graf"));
    EXPECT_THAT(Workbook(ReadTestFile(File)).SheetNames(), ElementsAre("Data", "Andet", "Graf (Tavolin)"));
}

TEST_F(FormExport, ANegatedFieldIsTheNumberThatItShows) {
    NameToGive = File;
    for (const bool minusSign : {true, false}) {
        Fonts.NegSign = minusSign;
        ASSERT_TRUE(Export("Fradrag"));
        EXPECT_THAT(SheetRows(File, "Fradrag", 2, 2), ElementsAre(R"("Udgift"|1234,5)", R"("Rabat"|-1234,5)"));
    }
    const std::pair<const char*, const char*> cases[] = {
        {"-0,01", "0,01"},
        {"0,01", "-0,01"},
        {"-999999,99", "999999,99"},
        {"-1000000", "1000000"},
        {"-12345678,9", "12345678,9"},
        {"0", "0"},
        {"-0,5", "0,5"},
        {"7", "-7"},
    };
    for (const auto& [value, cell] : cases) {
        ASSERT_EQ(Document->SetVarValue("Udgift", value), Error::None);
        ASSERT_TRUE(Export("Fradrag"));
        EXPECT_THAT(SheetRows(File, "Fradrag", 1, 2), ElementsAre(std::string(R"("Udgift"|)") + cell)) << value;
    }
}

TEST_F(FormExport, AnUnnamedDocumentAsksForTheFile) {
    EXPECT_FALSE(Export());
    EXPECT_THAT(NamesInFolder(Folder.Path()), IsEmpty());
    NameToGive = File;
    EXPECT_TRUE(Export());
    EXPECT_THAT(Desktop.Opened, ElementsAre(File));
    EXPECT_THAT(Messages.Texts(), IsEmpty());
}

}  // namespace
}  // namespace tavolin
