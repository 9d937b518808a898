#pragma once

#include <string_view>

// Putting one document into another, with what `ContentImport` brings along. The source's section breaks come too.
// Its last section becomes part of the target's section at that place, which keeps its margins, headers and footers,
// takes the headers and footers that it lacks, and turns to landscape when the source's is.

namespace tavolin {

class WordDocument;

void AppendDocument(WordDocument& target, const WordDocument& source);

/// A source with several sections, or whose pages are turned the other way, keeps all its own page set-up.
void AppendDocumentOnNewPage(WordDocument& target, const WordDocument& source);

/// False, without a change, when the target's main text has no such bookmark.
bool InsertDocumentAfterBookmark(WordDocument& target, std::string_view bookmark, const WordDocument& source);

}  // namespace tavolin
