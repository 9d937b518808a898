#pragma once

#include <map>
#include <string>
#include <string_view>

#include "mkyear/tokens.h"

namespace tavolin::mkyear {

/// The names of a script, from which the engine takes the names in its messages.
class NameTable {
public:
    /// The longest name that an entry holds, each letter outside ASCII counting as three.
    static constexpr std::size_t kMaxName = 64;

    /// Enters the name unless its code is taken, and returns the name that has the code.
    const std::string& Add(Code code, std::string_view name);

    /// The index and the blocks.
    std::string Bytes() const;

private:
    /// Keyed by the code's stored bytes, which is the order of the table.
    std::map<std::string, std::string> fNames;
};

}  // namespace tavolin::mkyear
