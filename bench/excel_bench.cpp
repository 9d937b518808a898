#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/files/file_replacement.h"
#include "office/excel/base_data.h"
#include "office/excel/excel_application.h"
#include "office/excel/xlsx/workbook.h"
#include "office/ooxml/package.h"
#include "office/ooxml/relationships.h"
#include "support/fake_desktop.h"
#include "support/test_host.h"

namespace tavolin {
namespace {

/// Three amounts to each text and each date.
std::string YearWithBaseData(int rows) {
    std::string source(kYearFrame);
    source += "form Hoved { \"Basis\" }\n";
    for (int i = 0; i < rows; ++i) {
        const bool isDate = i % 5 == 1;
        if (i % 5 == 0)
            source += fmt::format("text HP.Basis{0} = \"Søndergade {0}\"\n", i);
        else if (isDate)
            source += fmt::format("text HP.Basis{} = \"{}.{}.{}\"\n", i, 1 + i % 28, 1 + i % 12, 1930 + i % 90);
        else
            source += fmt::format("number HP.Basis{}:2 = {}.{}\n", i, i * 7919 % 1'000'000, i % 100);
        source += fmt::format("key HP.Basis{} art={} vt={} principal basedata {}\n", i, 3 + i % 269, 2 + i % 61,
                              isDate ? "date" : "");
    }
    return source;
}

struct Exchange {
    explicit Exchange(const benchmark::State& state) : Host(YearWithBaseData(static_cast<int>(state.range(0)))) {}

    bool Export() { return ExportBaseDataToExcel(Excel, *Document, Place); }
    bool Import() { return ImportBaseDataFromExcel(Excel, *Document, Place); }

    TestHost Host;
    std::unique_ptr<TTavoDoc> Document = Host.NewDocument();
    FakeDesktop Desktop;
    TExcelApplication Excel{Desktop, {}};
    BaseDataSheet Place{.File = Host.StartFolder() / "Kunde.xlsx", .SheetName = "Basis", .ExcelDates = true};
};

/// Into the workbook of the export before, which is read, changed and saved.
void ExcelExport(benchmark::State& state) {
    Exchange exchange(state);
    exchange.Export();
    for (auto _ : state) {
        if (!exchange.Export()) state.SkipWithError("the export failed");
    }
}
BENCHMARK(ExcelExport)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

/// A workbook whose one sheet, which is active and selected, holds rows of a text and three amounts up to the size.
std::string WorkbookWithLargeSheet(std::size_t size) {
    Workbook workbook;
    workbook.AddSheet("Stor");
    workbook.Activate("Stor");
    Package package(workbook.ToBytes());
    const std::string entry = *RelatedEntry(package, MainEntry(package), "worksheet");

    std::string xml = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                      R"(<sheetViews><sheetView tabSelected="1" workbookViewId="0"/></sheetViews><sheetData>)";
    xml.reserve(size + 100);
    for (int row = 1; xml.size() < size; ++row) {
        fmt::format_to(std::back_inserter(xml),
                       R"(<row r="{0}"><c r="A{0}" t="inlineStr"><is><t>Post {0}</t></is></c><c r="B{0}"><v>{1}.25</v>)"
                       R"(</c><c r="C{0}"><v>{2}</v></c><c r="D{0}"><f>B{0}+C{0}</f><v>{3}.25</v></c></row>)",
                       row, row * 7919 % 1'000'000, row % 977, row * 7919 % 1'000'000 + row % 977);
    }
    package.Write(entry, package.ContentType(entry), xml + "</sheetData></worksheet>");
    return package.ToBytes();
}

/// Into a sheet of its own beside one of the given number of megabytes. The first export into the workbook also
/// deselects the large sheet, whose cells are then unpacked and packed again unread; each later one leaves it as it
/// was packed.
void ExcelExportBesideALargeSheet(benchmark::State& state) {
    Exchange exchange(state);
    const std::string bytes = WorkbookWithLargeSheet(static_cast<std::size_t>(state.range(1)) << 20);
    const bool first = state.range(2) != 0;
    const auto start = [&] {
        if (ReplaceFile(exchange.Place.File, bytes)) state.SkipWithError("the workbook could not be written");
    };
    start();
    if (!first) exchange.Export();
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        if (!exchange.Export()) state.SkipWithError("the export failed");
    }
}
BENCHMARK(ExcelExportBesideALargeSheet)
    ->ArgNames({"rows", "megabytes", "first"})
    ->Args({500, 100, 0})
    ->Args({500, 100, 1})
    ->Unit(benchmark::kMillisecond);

void ExcelImport(benchmark::State& state) {
    Exchange exchange(state);
    exchange.Export();
    for (auto _ : state) {
        if (!exchange.Import()) state.SkipWithError("the import failed");
    }
}
BENCHMARK(ExcelImport)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavolin
