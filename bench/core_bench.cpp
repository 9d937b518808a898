#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/params/param_file.h"
#include "core/params/param_writer.h"

namespace tavolin {
namespace {

/// Each element is first looked for among its siblings, which must not make a long list quadratic.
void ParamFileLoad(benchmark::State& state) {
    std::string text = "<Liste>\r\n";
    for (int i = 0; i < state.range(); ++i) text += fmt::format("<Post{0} Nr={0}> \"Navn {0}\" </Post{0}>\r\n", i);
    text += "</Liste>\r\n";

    for (auto _ : state) TParamFile().LoadText(text);
    state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(ParamFileLoad)->Arg(1000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// Each attribute is written with the value of the first of its name, which must not make a long list quadratic.
void ParamTreeWrite(benchmark::State& state) {
    TParamFile file;
    TTavoParamNode& node = file.RootNode().CreateNode("Liste");
    for (int i = 0; i < state.range(); ++i) node.AppendAttribute({fmt::format("Post{}", i), fmt::format("Navn {}", i)});

    for (auto _ : state) benchmark::DoNotOptimize(ParamTreeText(file.RootNode()));
    state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(ParamTreeWrite)->Arg(10'000)->Arg(80'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavolin
