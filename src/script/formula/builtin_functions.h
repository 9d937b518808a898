#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "script/formula/variable_node.h"

namespace tavolin {

struct FormulaSources;
struct ValueStack;

/// A built-in function. A name may have several rows that differ in the number of arguments.
struct FunctionRow {
    static constexpr std::size_t kMaxArguments = 5;

    std::string_view Name;
    VariableType Result;
    std::size_t ArgumentCount;
    std::array<VariableType, kMaxArguments> Arguments;
    /// Replaces the arguments, of which the first is topmost, by the result.
    void (*Call)(ValueStack& stack, const FormulaSources& sources);
};

std::span<const FunctionRow> FunctionTable();

/// The index in the table of the function with that name and number of arguments.
std::optional<std::size_t> FindFunction(Symbol name, std::size_t argumentCount);

}  // namespace tavolin
