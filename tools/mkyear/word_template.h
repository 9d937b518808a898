#pragma once

#include <span>
#include <string>

namespace tavolin {

struct YearSource;

/// The .dotx file of a Word template in the language of docs/mkyear.md. Throws YearSourceError.
std::string CompileWordTemplate(std::span<const YearSource> sources);

}  // namespace tavolin
