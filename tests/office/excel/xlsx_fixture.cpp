#include "office/excel/xlsx_fixture.h"

#include <fmt/format.h>

#include "core/encoding.h"
#include "office/ooxml/zip_archive.h"

namespace tavolin {

namespace {

constexpr std::string_view kStyles =
    R"(<numFmts count="2"><numFmt numFmtId="164" formatCode="[$-406]d\.\ mmmm\ yyyy"/>)"
    R"(<numFmt numFmtId="165" formatCode="#,##0.00\ &quot;dkk&quot;;[Red]\-0\d"/></numFmts>)"
    R"(<fonts count="2"><font/><font><b/></font></fonts><fills count="1"><fill/></fills>)"
    R"(<borders count="1"><border/></borders><cellXfs count="5"><xf numFmtId="0" fontId="0"/>)"
    R"(<xf numFmtId="0" fontId="1"><alignment horizontal="center"/></xf><xf numFmtId="14"/><xf numFmtId="164"/>)"
    R"(<xf numFmtId="165"/></cellXfs><dxfs count="1"><dxf><numFmt numFmtId="166" formatCode="0.0"/></dxf></dxfs>)";

std::string Element(std::string_view name, std::string_view content, std::string_view attributes = {}) {
    return fmt::format(R"(<{0} xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="{1}" {2}>)"
                       "{3}</{0}>",
                       name, kRelationshipsNamespace, attributes, content);
}

std::string Shown(const CellValue& value) {
    if (value.Kind == CellValue::Type::Date) return value.Date.Format();
    return value.Kind == CellValue::Type::Text ? '"' + ToUtf8(value.Text) + '"' : value.Text;
}

}  // namespace

std::string XlsxFixture::Bytes() const {
    Package package;
    const auto add = [&](std::string_view source, std::string_view kind, std::string_view name, std::string xml) {
        const std::string type = fmt::format("application/vnd.openxmlformats-officedocument.spreadsheetml.{}+xml",
                                             source == kPackageRoot ? "sheet.main" : kind);
        AddRelatedEntry(package, source, kind, name, type, std::move(xml));
    };
    const std::string_view main = "xl/workbook.xml";
    add(kPackageRoot, "officeDocument", main,
        Element(
            "workbook",
            fmt::format(R"(<workbookPr date1904="{}"/><mc:AlternateContent xmlns:mc="http://schemas.openxmlformats.)"
                        R"(org/markup-compatibility/2006"/><bookViews><workbookView activeTab="2"/></bookViews>)"
                        R"(<sheets><sheet name="Data" sheetId="1" r:id="rId1"/>)"
                        R"(<sheet name="Graf" sheetId="7" r:id="rId2"/><sheet name="Andet" sheetId="2" r:id="rId3"/>)"
                        R"(</sheets><extLst/>)",
                        From1904)));
    add(main, "worksheet", kDataEntry,
        Element("worksheet", BeforeRows + "<sheetData>" + Rows + "</sheetData>" + AfterRows));
    add(main, "chartsheet", "xl/chartsheets/sheet1.xml", Element("chartsheet", ""));
    add(main, "worksheet", "xl/worksheets/sheet2.xml",
        Element("worksheet", R"(<sheetViews><sheetView tabSelected="1" workbookViewId="0"/></sheetViews>)"
                             R"(<sheetData><row r="1"><c r="A1"><f>Data!B2*2</f><v>4</v></c></row></sheetData>)"));
    add(main, "styles", "xl/styles.xml", Element("styleSheet", kStyles));
    add(main, "sharedStrings", "xl/sharedStrings.xml", Element("sst", SharedStrings));
    add(main, "calcChain", "xl/calcChain.xml", Element("calcChain", R"(<c r="A1" i="2"/>)"));
    if (!Table.empty()) add(kDataEntry, "table", "xl/tables/table1.xml", Element("table", "", Table));
    return package.ToBytes();
}

std::string TextRow(int number, const std::vector<std::string>& texts) {
    std::string row = fmt::format(R"(<row r="{}">)", number);
    for (const std::string& text : texts) row += fmt::format(R"(<c t="inlineStr"><is><t>{}</t></is></c>)", text);
    return row + "</row>";
}

CellAddress At(std::string_view address) {
    return CellAddress::Parse(address).value();
}

std::string Query(const std::string& bytes, std::string_view entry, const std::string& xpath) {
    const Package package(bytes);
    const pugi::xpath_query query(xpath.c_str());
    if (query.return_type() != pugi::xpath_type_node_set) return query.evaluate_string(package.Xml(entry));
    std::string found;
    for (const pugi::xpath_node& node : query.evaluate_node_set(package.Xml(entry))) {
        if (!found.empty()) found += ' ';
        found += node.attribute()      ? node.attribute().value()
                 : *node.node().name() ? node.node().name()
                                       : node.node().value();
    }
    return found;
}

std::vector<std::string> ChangedEntries(const std::string& before, const std::string& after) {
    const Package old(before);
    const Package present(after);
    std::vector<std::string> changed;
    for (const std::string& name : ZipReader(before).Names()) {
        if (!present.Has(name) || present.Read(name) != old.Read(name)) changed.push_back(name);
    }
    return changed;
}

std::vector<std::string> SheetRows(const std::filesystem::path& file, std::string_view sheet, int rows, int columns) {
    Workbook workbook(ReadTestFile(file));
    const Worksheet cells = workbook.OpenSheet(sheet);
    std::vector<std::string> lines(rows);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column)
            lines[row - 1] += (column > 1 ? "|" : "") + Shown(cells.Read({row, column}));
    }
    return lines;
}

}  // namespace tavolin
