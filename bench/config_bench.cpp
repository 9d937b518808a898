#include <stdexcept>

#include <benchmark/benchmark.h>

#include "config/variables/var_list.h"
#include "config/year/tax_year.h"
#include "core/files/read_file.h"
#include "support/generated_year.h"
#include "support/test_installation.h"
#include "support/windowless_document.h"

namespace tavolin {
namespace {

constexpr int kVariables = 20'000;
constexpr int kTaxYear = 2023;

std::string YearWithKeys() {
    const GeneratedYear year(kVariables);
    return year.Source() + year.Keys();
}

struct OpenYear {
    OpenYear() {
        if (Year.Init() != Error::None) throw std::runtime_error("the generated year is not installed");
        File = Year.OpenScript();
        if (!Script.Open()) throw std::runtime_error("the generated script does not open");
    }

    TestInstallation Installation{YearWithKeys()};
    TTavoXMLScriptFile Year{kTaxYear, Installation.Parameters()};
    TTavoMemoryFile File = TTavoMemoryFile::FromBytes({});
    EReadFile Reader{File};
    WindowlessDocument Script{Reader};
};

/// All that the first document of a calculation reads from disk, short of building the script.
void ConfigLoadYear(benchmark::State& state) {
    OpenYear open;
    for (auto _ : state) {
        const auto parameters = GetParameters(open.Installation.Folder(), {});
        TTavoXMLScriptFile year(kTaxYear, *parameters);
        if (year.Init() != Error::None || year.GetKommuneFil(open.Script) != Error::None)
            state.SkipWithError("no year");
        benchmark::DoNotOptimize(year.CreateVarList(open.Script));
    }
}
BENCHMARK(ConfigLoadYear)->Unit(benchmark::kMillisecond);

void ConfigVarListForAPeriod(benchmark::State& state) {
    OpenYear open;
    for (auto _ : state) benchmark::DoNotOptimize(open.Year.CreateVarList(open.Script));
}
BENCHMARK(ConfigVarListForAPeriod)->Unit(benchmark::kMillisecond);

void ConfigFindByKey(benchmark::State& state) {
    OpenYear open;
    const auto list = open.Year.CreateVarList(open.Script);
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(list->FindByKey(list->Records()[next++ % kVariables].Key));
}
BENCHMARK(ConfigFindByKey);

}  // namespace
}  // namespace tavolin
