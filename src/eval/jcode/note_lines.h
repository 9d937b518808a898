#pragma once

#include <cstddef>
#include <memory>

#include "eval/jcode/j_code.h"

namespace tavolin {

class TNoteHandler;
class TValuex;
struct VarInfo;

/// One table of note rows among a value's lines. The first note that has any rows defines its columns.
class NoteLines {
public:
    NoteLines(TValuex& value, TNoteHandler& notes, const ColumnPairs& pairs);

    /// Adds the heading, the rows and the totals of the named variables, or without names those of the record's.
    void ProcessNoteLineParms(const VarInfo* record, const NameGroup& group, JFlags flags);

    /// Adds the total of each of the code's groups, and the grand total of them all.
    void AddSubtotals(const VarInfo* record, const JCode& code);

private:
    void AddRow(const NoteRow& cells);
    void AddDetailRows(JFlags flags);
    void KeepColumnStyles(std::size_t firstLine);

    TValuex& fValue;
    TNoteHandler& fNotes;
    const ColumnPairs& fPairs;
    std::shared_ptr<TColumnInfo> fColumnInfo;
};

/// Adds a note's text to a value's lines: wrapped, or for a value with TABs as a table of one column.
void AddNoteText(TValuex& value, std::string_view text, ColumnPair column);

}  // namespace tavolin
