#pragma once

#include <memory>

#include "core/error.h"
#include "core/symbol_code.h"

namespace tavolin {

class TDocArray;
class TFonts;
class TParserInfo;
class TTavoForm;
struct PrintContext;

/// Builds a print form of the script over the parser's documents, which must outlive it like the parser and the
/// fonts. Null when its definition is unusable.
std::unique_ptr<TTavoForm> OpenPrintForm(TDocArray& documents, Symbol code, TParserInfo& parser,
                                         const TFonts& screenFonts);

/// Prints the pages that the tax year describes for a print form, from the current sheet of the open printer document.
/// Each page takes one number, however many sheets it fills.
/// `Error::PrintCancelled` when the user declines a form that is too wide. Raises when the year has no first page.
Error PrintForm(PrintContext& context, TTavoForm& form);

}  // namespace tavolin
