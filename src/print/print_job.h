#pragma once

#include "print/word_printout.h"

namespace tavolin {

struct PrintContext;

/// Asks where to print and in how many copies. False when the user cancels.
bool PromptForPrinter(Printer& printer);

/// Prints the marked items of a list: first those that go to Word, then the other entries as one printer document,
/// then each window as one. The first failure ends the job; `Error::PrintCancelled` is the user's own doing.
/// The document counts as printing meanwhile, and is left as it was.
Error DoPrintJob(PrintContext& context, const TPrintListData& list, const WordPrintoutFactory& createWordPrintout);

}  // namespace tavolin
