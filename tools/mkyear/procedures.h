#pragma once

#include "mkyear/source_reader.h"

namespace tavolin::mkyear {

/// Reads commands in braces as a command list; nothing when no brace follows.
Tokens AcceptCommands(SourceReader& in);

/// Each reads what follows its keyword, and gives a whole definition.
Tokens ReadProcedure(SourceReader& in);
Tokens ReadInitProcedure(SourceReader& in);
Tokens ReadExitProcedure(SourceReader& in);

/// Reads the init or exit procedure of a form or a field: a reference when it only names another procedure.
Tokens ReadAttachedProcedure(SourceReader& in, Kind kind);

/// Reads the value of a case, in a procedure or in a select clause.
Tokens ReadCaseValue(SourceReader& in);

/// Reads names between two marks.
Entries ReadNames(SourceReader& in, char open, char close);

}  // namespace tavolin::mkyear
