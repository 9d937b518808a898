#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/files/read_file.h"
#include "core/files/write_file.h"
#include "mkyear/compile_year.h"
#include "support/generated_year.h"
#include "support/test_files.h"
#include "support/windowless_document.h"

namespace tavolin {
namespace {

/// Typed in turn, as an equal value would leave every result cached.
constexpr std::array<std::string_view, 2> kAmounts = {"1234,56", "98765,43"};

/// A failed operation is quick, and must not pass for a result.
void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("an operation on the generated year failed");
}

/// The generated year of the benchmark's size, compiled and in memory.
struct Year : GeneratedYear {
    explicit Year(const benchmark::State& state) : GeneratedYear(static_cast<int>(state.range(0))) {}

    std::vector<Symbol> Layer(int layer) const {
        std::vector<Symbol> codes;
        for (int i = 0; i < Width(); ++i) codes.push_back(SymbolCode(Name(layer, i)));
        return codes;
    }

    TTavoMemoryFile Script = TTavoMemoryFile::FromBytes(CompileYear(Source()).Script);
};

struct OpenScript {
    explicit OpenScript(Year& year) : Reader(year.Script), Document(Reader) {
        year.Script.Seek(0);
        Require(Document.Open());
    }

    EReadFile Reader;
    WindowlessDocument Document;
};

void ScriptOpen(benchmark::State& state) {
    Year year(state);
    std::optional<OpenScript> script;
    for (auto _ : state) {
        script.emplace(year);
        state.PauseTiming();
        script.reset();
        state.ResumeTiming();
    }
}

/// Every formula lies below the top layer, so reading that evaluates them all.
void RecalculateAll(benchmark::State& state) {
    Year year(state);
    OpenScript script(year);
    EFormulaBase& variables = script.Document.FormulaBase();
    const std::vector<Symbol> inputs = year.Layer(0);
    const std::vector<Symbol> results = year.Layer(Year::kTopLayer);
    Require(script.Document.GetText(SymbolCode(Year::kCheck)) == Year::kCheckValue);
    std::size_t turn = 0;
    for (auto _ : state) {
        const std::string_view amount = kAmounts[turn++ % kAmounts.size()];
        for (const Symbol input : inputs) Require(variables.PutValue(input, amount) == Error::None);
        for (const Symbol result : results) Require(variables.GetNumber(result).Index == Error::None);
    }
}

/// Of the ten top values that depend on the input, the middle one has the most formulas in between.
void EditAndRead(benchmark::State& state) {
    Year year(state);
    OpenScript script(year);
    const int index = year.Width() / 2;
    const Symbol input = SymbolCode(Year::Name(0, index));
    const Symbol result = SymbolCode(Year::Name(Year::kTopLayer, index - Year::kTopLayer / 2));
    std::size_t turn = 0;
    for (auto _ : state) {
        Require(script.Document.PutValue(input, kAmounts[turn++ % kAmounts.size()]) == Error::None);
        benchmark::DoNotOptimize(script.Document.GetText(result));
    }
}

void SaveAndLoad(benchmark::State& state) {
    Year year(state);
    OpenScript script(year);
    for (auto _ : state) {
        StringFile saved;
        EWriteFile writer(saved);
        script.Document.SaveValues(writer);

        TTavoMemoryFile file = TTavoMemoryFile::FromBytes(std::move(saved.Bytes));
        EReadFile reader(file);
        script.Document.LoadValues(reader);
    }
    Require(script.Document.GetText(SymbolCode(Year::kCheck)) == Year::kCheckValue);
}

BENCHMARK(ScriptOpen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(RecalculateAll)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(EditAndRead)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveAndLoad)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavolin
