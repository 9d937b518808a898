#include <algorithm>
#include <chrono>
#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "large_year.h"
#include "support/virtual_desktop.h"

namespace tavolin {
namespace {

double PeakResidentMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

/// Unlike the time that has passed, it hardly grows with the machine's load.
double ProcessorMilliseconds(pid_t process) {
    double nanoseconds = 0;
    std::ifstream(fmt::format("/proc/{}/schedstat", process)) >> nanoseconds;
    return nanoseconds / 1e6;
}

/// From the start of the process until the document's first form has the focus under its file's name, which it gets
/// when the values have been read. Asking the display takes a few milliseconds, and they are included.
void StartUp(benchmark::State& state) {
    const GeneratedYear year(kLargeYearVariables);
    TestHost host(LargeYear(year));
    const VirtualDesktop desktop;
    SaveFilledDocument(host, year, desktop.Home() / "Stor.tvk");
    const std::string executable = InstallProgram(host.Installation.Folder());

    double resident = 0;
    double processor = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ChildProcess program = desktop.Start({executable, "Stor.tvk"});
        desktop.WaitForWindow("Stor   Indkomst");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        resident = std::max(resident, PeakResidentMegabytes(program.Id()));
        processor += ProcessorMilliseconds(program.Id());
    }
    state.counters["ResidentMB"] = resident;
    state.counters["ProcessorMs"] = {processor, benchmark::Counter::kAvgIterations};
}
BENCHMARK(StartUp)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavolin
