#pragma once

#include "mkyear/source_reader.h"

namespace tavolin::mkyear {

/// Each reads what follows its keyword, and gives a whole definition.
Tokens ReadTextList(SourceReader& in);
Tokens ReadMenuList(SourceReader& in);
Tokens ReadNameList(SourceReader& in);
Tokens ReadMenuItem(SourceReader& in);
Tokens ReadMenu(SourceReader& in);
Tokens ReadButton(SourceReader& in);
Tokens ReadBox(SourceReader& in);

}  // namespace tavolin::mkyear
