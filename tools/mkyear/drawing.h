#pragma once

#include <string>

namespace tavolin {

struct YearSource;

/// The Windows metafile of a drawing in the language of docs/mkyear.md. Throws YearSourceError.
std::string CompileDrawing(const YearSource& source);

}  // namespace tavolin
