#pragma once

#include <string>

namespace tavolin {

/// A note that a printout refers to. The printout owns its notes, in the order in which it met
/// them; output lines point at them, so they must not move while those lines live.
struct TNoteInfo {
    std::string VarName;
    /// The note's document in the printout's document array; -1 is the array's own document.
    int DocumentKey = 0;
    /// The note's number in the printout, from 1; 0 while it has none.
    int Number = 0;
};

}  // namespace tavolin
