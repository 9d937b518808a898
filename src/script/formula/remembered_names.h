#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/symbol_code.h"

namespace tavolin {

/// A few names for error texts, beside the reserved words of formulas, that a script's name table may lack.
class RememberedNames {
public:
    RememberedNames();

    /// Gives the name's code.
    Symbol Add(std::string_view name);
    std::optional<std::string> Find(Symbol code) const;

private:
    std::vector<std::pair<Symbol, std::string>> fNames;
};

}  // namespace tavolin
