#pragma once

#include <string_view>

#include "core/error.h"

namespace tavolin {

class TTavoParamNode;

struct ParamReadResult {
    Error Outcome;
    int LineNumber;  ///< The line in which reading stopped.
};

/// Reads the elements of a text into the children of `root`. An element whose name is there already merges with it.
ParamReadResult ReadParamTree(std::string_view text, TTavoParamNode& root);

}  // namespace tavolin
