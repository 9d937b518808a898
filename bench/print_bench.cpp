#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "document/periods/doc_array.h"
#include "forms/fonts/fonts.h"
#include "forms/printing/print_context.h"
#include "mkyear/metafile_writer.h"
#include "platform/printing/qt_printer.h"
#include "print/item_printout.h"
#include "print/print_data.h"
#include "support/test_host.h"

namespace tavolin {
namespace {

constexpr int kPages = 50;
constexpr int kLinesPerPage = 50;

std::string YearWithFullPage() {
    std::string variables;
    std::string lines;
    for (int line = 0; line < kLinesPerPage; ++line) {
        variables += fmt::format("number A{0}:2 = {0}1234.5\nformula B{0}:2 = A{0} * 0.37\n", line);
        lines += fmt::format("\"Indkomst af art nr. {0} ...\" field A{0} 44 14; field B{0} 60 14\n", line);
    }
    return fmt::format("{}{}form Hoved {{ \"Hoved\" }}\nform Side {{\n{}}}\n", kYearFrame, variables, lines);
}

/// A ruled A4 sheet with print fields, in tenths of a millimetre.
std::string RuledBackground() {
    MetafileWriter drawing;
    drawing.Window(0, 0, 2100, 2970).HollowBrush().Rectangle(150, 150, 1950, 2820).TextFont("Arial", -30);
    for (int line = 0; line < kLinesPerPage; ++line) {
        const int y = 220 + 50 * line;
        drawing.Line(150, y, 1950, y).Text(1850, y - 40, std::to_string(line + 1));
    }
    return drawing.Text(150, 100, "@FIRMNAME").Text(1850, 2850, "@PAGENO").PlaceableBytes(2100, 2970, 254);
}

/// Fifty full pages over a background, from the script's form to the PDF on disk.
void PrintForms(benchmark::State& state) {
    TestHost host(YearWithFullPage(), {2023});
    host.Installation.AddPrintout("SIDE");
    host.Installation.WriteFile("Metafiler/side.wmf", RuledBackground());
    for (const auto& [name, value] : {std::pair("Fil", "side.wmf"),
                                      {"OffsetX", "20"},
                                      {"OffsetY", "20"},
                                      {"Linieafstand", "5"},
                                      {"BogstavBredde", "2.2"}}) {
        host.Installation.SetAttribute({"Metafiler", "SIDE", "1"}, name, value);
    }
    const std::unique_ptr<TTavoDoc> document = host.NewDocument();
    const TPrintData item = {.Kind = PrintItemKind::Form, .Id = SymbolCode("Side")};
    const TFonts screenFonts(false);
    const TFonts printFonts(true);

    for (auto _ : state) {
        QtPrinter printer;
        printer.SetOutputFile(host.Installation.Folder() / "udskrift.pdf");
        PrintContext context = {*document, printer, printFonts};
        const std::shared_ptr<TDocArray> documents = document->CreateDocArray();
        PrinterDocument output(printer, "PrintForms");
        bool printed = true;
        for (int page = 0; page < kPages; ++page) {
            if (page > 0) printer.NewPage();
            printed &= PrintMenuEntry(context, item, *documents, screenFonts) == Error::None;
        }
        if (!printed || output.End() != Error::None) state.SkipWithError("The job failed");
    }
}
BENCHMARK(PrintForms)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tavolin
