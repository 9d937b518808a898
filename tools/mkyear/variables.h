#pragma once

#include "mkyear/source_reader.h"

namespace tavolin::mkyear {

/// Reads the rest of the statement as a formula, with its names turned into symbol codes.
Text ReadFormula(SourceReader& in);

/// Each reads what follows its keyword, and gives one entry of a definition or assignment section.
Tokens ReadNumberVariable(SourceReader& in);
Tokens ReadTextVariable(SourceReader& in);
Tokens ReadFormulaVariable(SourceReader& in);
Tokens ReadAlias(SourceReader& in);
Tokens ReadAssignment(SourceReader& in);

}  // namespace tavolin::mkyear
