#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <string_view>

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

/// A line of the process's status, in kibibytes.
double StatusKibibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kibibytes;
    }
    return kibibytes;
}

/// The resident memory now, after the allocator has given back what it keeps; the peak starts again from here.
double StartPeakResident() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusKibibytes("VmRSS:");
}

/// A saved calculation of the large year, split into the given number of periods, opened with its windows.
/// The memory is the highest resident size while opening, beyond that before it, shared by the periods.
void OpenPeriods(benchmark::State& state) {
    const auto periods = static_cast<int>(state.range(0));
    const GeneratedYear year(kLargeYearVariables);
    WindowedHost host(LargeYear(year));
    const PrivateFolder folder;
    SaveFilledDocument(host, year, folder / "Perioder.tvk", EqualPeriods(periods));

    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = StartPeakResident();
        state.ResumeTiming();
        std::unique_ptr<TTavoDoc> document = host.OpenDocument(folder / "Perioder.tvk");
        QApplication::processEvents();
        state.PauseTiming();
        peak = std::max(peak, StatusKibibytes("VmHWM:") - before);
        if (document->Periods().size() != static_cast<std::size_t>(periods))
            return state.SkipWithError("the periods were not opened");
        document.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["MiBPerPeriod"] = peak / 1024 / periods;
}
// The last, one period a day.
BENCHMARK(OpenPeriods)->Arg(8)->Arg(96)->Arg(kDaysInYear)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavolin
