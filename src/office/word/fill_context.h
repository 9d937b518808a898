#pragma once

#include <optional>
#include <string>

#include "eval/parser_info.h"
#include "office/word/printout_status.h"

namespace tavolin {

inline constexpr int kDefaultTextLineWidth = 80;

/// What lasts from one document of a printout to the next.
struct PrintoutMemory {
    /// "#KA": the characters per line of the codes in running text.
    int TextLineWidth = kDefaultTextLineWidth;
    /// "#KD": the points per character in table cells.
    std::optional<double> TabFactor;
    int NoteCounter = 0;
    int BookmarkCounter = 0;

    /// The note's number, which it gets when it is first referred to.
    int NumberOf(TNoteInfo& note) {
        if (note.Number == 0) note.Number = ++NoteCounter;
        return note.Number;
    }
};

/// What the steps that fill one document share.
struct FillContext {
    /// Its lead character is `kWordLead`.
    TParserInfo& Parser;
    PrintoutStatus& Status;
    PrintoutMemory& Memory;
    std::string ReportName;
    /// Empty unless the item is printed per country.
    std::string CountryName;
    /// The page's width less its margins, in whole points, before any table turned the page.
    int UsableWidth = 0;
};

}  // namespace tavolin
