#pragma once

namespace tavolin {

class WordDocument;
struct FillContext;
struct TNoteInfo;

/// Appends a table with the note's number and text and, below them, the headings and rows of its own table.
void InsertNoteTable(WordDocument& document, const TNoteInfo& note, const FillContext& context);

}  // namespace tavolin
