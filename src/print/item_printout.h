#pragma once

#include "core/error.h"

namespace tavolin {

class TDocArray;
class TFonts;
struct PrintContext;
struct TPrintData;

/// Prints the forms of a menu entry with their notes, for each country and for each letter that is due, from the
/// current sheet of the open printer document.
Error PrintMenuEntry(PrintContext& context, const TPrintData& item, TDocArray& documents, const TFonts& screenFonts);

}  // namespace tavolin
