#pragma once

namespace tavolin {

class WordDocument;
struct FillContext;

/// Carries out the codes in the document's tables: finds all values, writes them, adds the columns of the documents
/// and deletes the rows that are not to be printed. Afterwards the parser's notes are those that these tables met.
/// Raises for a faulty code, naming its table and cell; a cancel just ends it.
void ProcessTables(WordDocument& document, const FillContext& context);

}  // namespace tavolin
