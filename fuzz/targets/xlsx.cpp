#include "fuzz_target.h"
#include "office/excel/xlsx_fixture.h"
#include "unpacked_package.h"

namespace tavolin {
namespace {

constexpr int kRowsAndColumns = 4;

void ReadAndWrite(Worksheet sheet) {
    for (int row = 1; row <= kRowsAndColumns; ++row) {
        for (int column = 1; column <= kRowsAndColumns; ++column) sheet.Read({row, column});
        Accepts([&] { sheet.WriteText({row, 1}, "Navn"); });
        Accepts([&] { sheet.WriteNumber({row, 2}, 2.5); });
        Accepts([&] { sheet.WriteDate({row, 3}, TDateValue::Parse("01.02.2023")); });
        Accepts([&] { sheet.SetNumberFormat({row, 4}, "0.00"); });
    }
}

class XlsxTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        const XlsxFixture values{
            .Rows =
                TextRow(1, {"Navn", "a_x000D_b"}) +
                R"(<row r="2" spans="1:3"><c r="A2" t="s"><v>0</v></c><c s="3"><v>45000.5</v></c><c t="b"><v>1</v>)"
                R"(</c><c t="e"><v>#N/A</v></c></row><row s="1" customFormat="1"><c t="d"><v>2023-02-01</v></c></row>)",
            .BeforeRows = R"(<dimension ref="A1:D3"/><cols><col min="2" max="3" style="4"/></cols>)",
            .SharedStrings = "<si><r><t>Bo</t></r><rPh><t>x</t></rPh></si>",
            .From1904 = true};
        const XlsxFixture formulas{
            .Rows =
                R"(<row r="2"><c r="B2"><f t="shared" si="0" ref="B2:E3">SUM($A2:A$3,'x y'!C:C,2:2)&amp;"A1"</f>)"
                R"(</c><c r="E2"><f t="shared" si="0"/><v>1</v></c></row><row><c><f t="array" ref="A3:A4">1</f></c></row>)",
            .AfterRows = R"(<mergeCells><mergeCell ref="C4:D4"/></mergeCells><tableParts/><extLst/>)",
            .Table = R"(ref="A1:B4" totalsRowCount="1")"};
        return {Unpacked(values.Bytes()), Unpacked(formulas.Bytes()), values.Bytes()};
    }

    void Read(std::string_view input) override {
        Workbook workbook(Packed(input));
        const std::vector<std::string> names = workbook.SheetNames();
        for (const std::string& name : names) ReadAndWrite(workbook.OpenSheet(name));
        workbook.ToBytes();

        if (!names.empty()) {
            Worksheet first = workbook.OpenSheet(names.front());
            first.Clear();
            ColumnLengths lengths;
            lengths.Include(3, "05.03.2024");
            first.FitColumns(lengths);
        }
        workbook.Activate(workbook.AddSheet(workbook.ActiveSheet()));
        const std::string saved = workbook.ToBytes();
        Check(Accepts([&] { Workbook{saved}; }), "a saved workbook opens again");
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeXlsxTarget() {
    return std::make_unique<XlsxTarget>();
}

}  // namespace tavolin
