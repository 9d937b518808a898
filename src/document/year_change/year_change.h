#pragma once

#include "core/error.h"
#include "document/file/save_flags.h"

namespace tavolin {

class TTavoDoc;

struct YearChange {
    int From = 0;
    int To = 0;
    /// What goes with the document into the new year.
    SaveFlags Flags = 0;
};

/// Turns a plain document into an unnamed, changed one of another year; its file is not touched.
/// A failure raises, with the document's year, values, notes, name and modified state as they were.
void ChangeYear(TTavoDoc& document, const YearChange& change);

[[noreturn]] void RaiseYearChangeFailure(Error index);

}  // namespace tavolin
