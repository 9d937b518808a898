#include "script/formula/remembered_names.h"

#include <algorithm>

#include "script/formula/builtin_functions.h"

namespace tavolin {
namespace {

constexpr std::size_t kMaxNames = 50;
constexpr std::size_t kMaxNameLength = 18;

}  // namespace

RememberedNames::RememberedNames() {
    for (const FunctionRow& function : FunctionTable()) Add(function.Name);
    for (const std::string_view word : {"DIV", "MOD", "NOT", "AND", "OR"}) Add(word);
}

Symbol RememberedNames::Add(std::string_view name) {
    const Symbol code = SymbolCode(name);
    if (fNames.size() < kMaxNames && !Find(code)) fNames.emplace_back(code, name.substr(0, kMaxNameLength));
    return code;
}

std::optional<std::string> RememberedNames::Find(Symbol code) const {
    const auto found = std::ranges::find(fNames, code, &std::pair<Symbol, std::string>::first);
    return found == fNames.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace tavolin
