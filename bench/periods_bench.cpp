#include <QApplication>
#include <benchmark/benchmark.h>

#include "core/date_value.h"
#include "core/files/private_folder.h"
#include "large_year.h"
#include "support/windowed_host.h"

namespace tavolin {
namespace {

constexpr int kTaxYear = 2023;
constexpr int kDaysInYear = 365;

/// The last days of periods of nearly equal length; the last period ends with the year.
std::vector<std::string> EqualPeriods(int count) {
    const std::int32_t first = TDateValue::FromParts(kTaxYear, 1, 1).DayNumber();
    std::vector<std::string> ends;
    for (int period = 1; period <= count; ++period)
        ends.push_back(TDateValue(first + period * kDaysInYear / count - 1).Format());
    return ends;
}

/// A saved calculation of the large year, split into the given number of periods, opened with its windows.
void OpenPeriods(benchmark::State& state) {
    const GeneratedYear year(kLargeYearVariables);
    WindowedHost host(LargeYear(year));
    const PrivateFolder folder;
    SaveFilledDocument(host, year, folder / "Perioder.tvk", EqualPeriods(static_cast<int>(state.range(0))));

    for (auto _ : state) {
        std::unique_ptr<TTavoDoc> document = host.OpenDocument(folder / "Perioder.tvk");
        QApplication::processEvents();
        state.PauseTiming();
        if (document->Periods().size() != static_cast<std::size_t>(state.range(0)))
            return state.SkipWithError("the periods were not opened");
        document.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenPeriods)->Arg(8)->Arg(96)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavolin
