#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "document/periods/doc_array.h"
#include "office/word/document_maker.h"
#include "platform/qt_desktop.h"
#include "support/docx_builder.h"
#include "support/test_host.h"

namespace tavolin {
namespace {

/// A template of so many rows by four coded cells, from its file to the finished document's file.
void WordTable(benchmark::State& state) {
    std::string variables;
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < state.range(0); ++row) {
        variables += fmt::format("number A{0}:2 = {0}234.5\nformula B{0}:2 = A{0} * 0.37\n", row);
        rows.push_back({fmt::format("#YIndkomst af art nr. {}", row), fmt::format("#VA{}#D2#L14", row),
                        fmt::format("#VB{}#D2#L14", row), "#R#D2#L14"});
    }
    TestHost host(fmt::format("{}{}form Hoved {{ \"Hoved\" }}\nform Side {{ \"Side\" }}\n", kYearFrame, variables),
                  {2023});
    host.Installation.AddPrintout("SIDE", "Side.dotx");
    const std::filesystem::path folder = host.Installation.Folder();
    DocxBuilder("").Write(folder / "Templates/Basis.dotx");
    DocxBuilder(TableXml(rows)).Write(folder / "Templates/Side.dotx");

    const std::unique_ptr<TTavoDoc> document = host.NewDocument();
    const std::shared_ptr<TDocArray> documents = document->CreateDocArray();
    const WordRequest request{.Forms = {{SymbolCode("Side"), "SIDE"}}};
    QtDesktop desktop;
    for (auto _ : state) {
        PrintoutStatus status;
        DocumentMaker(*documents, 1, desktop, status).MakeReports({request}).at(0).Document.Save(folder / "Side.docx");
    }
}
BENCHMARK(WordTable)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tavolin
