#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/text.h"
#include "support/generated_year.h"
#include "support/windowed_host.h"

namespace tavolin {
namespace {

constexpr int kRows = 25;
constexpr int kColumns = 8;
constexpr int kFieldWidth = 10;

/// Each row has an input and seven of the results above it. The status line shows the top result of the first row.
std::string YearWithForm(const GeneratedYear& year) {
    std::string form = "form Hoved \"Hoved\" {\n";
    for (int row = 0; row < kRows; ++row) {
        form += "\"Linje\"";
        for (int column = 0; column < kColumns; ++column) {
            const int layer = column == 0 ? 0 : GeneratedYear::kLayers - kColumns + column;
            form += fmt::format(" field {} {} {} {};", GeneratedYear::Name(layer, row), 7 + column * (kFieldWidth + 1),
                                kFieldWidth, column == 0 ? "input" : "");
        }
        form += "\n";
    }
    const std::string total = fmt::format("field {} 10 12", GeneratedYear::Name(GeneratedYear::kTopLayer, 0));
    return ReplaceAll(kYearFrame, "field AarsTal 10 6", total) + year.Source() + form + "}\n";
}

/// From the Tab that leaves a typed value to the repainted window, on a form of 200 fields.
void FieldCommit(benchmark::State& state) {
    WindowedHost host(YearWithForm(GeneratedYear(static_cast<int>(state.range(0)))));
    const std::unique_ptr<TTavoDoc> document = host.NewDocument();
    QWidget& window = *DocumentWindows::Of(*document).MainWindow();
    QApplication::processEvents();

    int amount = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        auto& field = dynamic_cast<QLineEdit&>(*window.focusWidget());
        const QString typed = QString::number(amount += 7);
        QTest::keyClicks(&field, typed);
        QApplication::processEvents();
        state.ResumeTiming();

        QTest::keyClick(&field, Qt::Key_Tab);
        QApplication::processEvents();
        if (field.text() == typed) return state.SkipWithError("the value was not committed");
    }
}
BENCHMARK(FieldCommit)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tavolin
