#pragma once

#include <span>

#include "core/error.h"

namespace tavolin {

struct PrintContext;
struct TNoteInfo;

// Notes on the year's note background. All their sheets share one page number.

/// Prints the notes of a print form on new sheets of the open printer document. When the user cancels at the question
/// about their width, only they are left out.
void PrintNotesAfterForm(PrintContext& context, std::span<const TNoteInfo> notes);

/// Prints every note that the document has for the chosen audience, as a printer document of its own. Says so when
/// there are none.
Error PrintAllNotes(PrintContext& context);

}  // namespace tavolin
