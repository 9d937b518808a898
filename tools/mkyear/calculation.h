#pragma once

#include <string>

namespace tavolin {

struct YearSource;

/// The document file of a calculation in the language of docs/mkyear.md. Throws YearSourceError.
std::string CompileCalculation(const YearSource& source);

}  // namespace tavolin
