#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "office/excel/base_data.h"
#include "office/excel/excel_application.h"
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
