#include "script/formula/test_engine.h"

#include "core/text.h"

namespace tavolin {
namespace {

std::string Shown(const ReadResult<std::string>& result) {
    return result ? result.Value : "error " + std::to_string(static_cast<int>(result.Index));
}

}  // namespace

std::string Compiled(std::string_view formula) {
    std::string compiled;
    bool quoted = false;
    for (std::size_t at = 0; at < formula.size();) {
        const std::size_t start = at++;
        if (formula[start] == '"') quoted = !quoted;
        if (quoted || !IsLetter(formula[start])) {
            compiled += formula[start];
            continue;
        }
        while (at < formula.size() && (IsLetter(formula[at]) || IsDigit(formula[at]))) ++at;
        compiled += SymbolBytes(SymbolCode(formula.substr(start, at - start)));
    }
    return compiled;
}

TestEngine::TestEngine(std::initializer_list<Definition> definitions) {
    EXPECT_EQ(Build(definitions), Error::None) << FormulaBase().TraceErrors();
}

Error TestEngine::Build(std::initializer_list<Definition> definitions) {
    FormulaBase().BeginDeferred();
    for (const auto& [name, formula, decimals] : definitions) {
        const Error index = FormulaBase().Define(SymbolCode(name), Compiled(formula), decimals);
        if (index != Error::None) return index;
    }
    return FormulaBase().Build();
}

std::string TestEngine::Read(std::string_view name, ValueFormat format) {
    return Shown(GetFormattedValue(SymbolCode(name), format));
}

std::string TestEngine::Result(std::string_view formula) {
    return Shown(Evaluate(Compiled(formula)));
}

void TestEngine::Enter(std::string_view name, std::string_view input) {
    EXPECT_EQ(PutValue(SymbolCode(name), input), Error::None) << name << " = " << input;
}

Error TestEngine::Assign(std::string_view name, std::string_view formula) {
    return FormulaBase().Assign(SymbolCode(name), Compiled(formula));
}

std::string TestEngine::Resolve(std::string_view formula) {
    return formula.starts_with("@@") ? "42" + std::string(formula.substr(2)) : std::string(formula);
}

std::optional<std::string> TestEngine::FindScriptName(Symbol code) {
    for (const char* name : {"A", "B", "C", "X", kLongName, kOtherLongName}) {
        if (SymbolCode(name) == code) return name;
    }
    return std::nullopt;
}

bool TestEngine::HasTextList(Symbol list) {
    return list == SymbolCode("Rates");
}

std::optional<std::string> TestEngine::LookupListField(Symbol, std::string_view key, int field, int keyField) {
    const std::vector<std::string_view> entry = Split("101;Aarhus;24.95", ';');
    const auto outside = [&](int number) { return number < 1 || number > std::ssize(entry); };
    if (outside(field) || outside(keyField) || entry[keyField - 1] != key) return std::nullopt;
    return std::string(entry[field - 1]);
}

std::string TestEngine::GetScriptFileValue(std::string_view a, std::string_view b, std::string_view c) {
    return ScriptFileValue ? ScriptFileValue() : std::string(a).append(b).append(c);
}

}  // namespace tavolin
