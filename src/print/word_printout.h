#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/print_options.h"
#include "core/error.h"
#include "print/print_data.h"

namespace tavolin {

class Printer;
class TDocArray;

struct PrintFormName {
    Symbol Code = 0;
    /// The form's name in the description of the tax year.
    std::string Key;
};

/// One item of a Word printout.
struct WordRequest {
    TPrintData Item;
    /// The item's form, or the members of its name list in their order.
    std::vector<PrintFormName> Forms;
    /// The document's options; `NoteTarget` is `NoNotes` unless this item is printed with its notes.
    TPrintOptions Options;
};

/// Fills the Word templates of the chosen items, and prints the results or leaves them open.
class TWordPrintout {
public:
    virtual ~TWordPrintout() = default;

    /// The requests come in menu order, and are to run in that order.
    virtual void AddPrint(WordRequest request) = 0;
    /// `Error::PrintCancelled` when the user stops it. The caller shows any other failure, returned or raised.
    virtual Error Print() = 0;
};

/// What a print job lends to its Word printout. "FSprog" and "WIndkUdsk" are set while the printout lives, and the
/// script reads its countries from `Documents`.
struct WordJob {
    TDocArray& Documents;
    /// Its destination, title and copies are set, unless the options keep the documents open.
    Printer& Output;
    /// The number of the next page. The forms that the program prints itself count on from it.
    int& PageCounter;
};

using WordPrintoutFactory = std::function<std::unique_ptr<TWordPrintout>(const WordJob& job)>;

}  // namespace tavolin
