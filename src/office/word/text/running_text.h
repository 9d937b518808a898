#pragma once

namespace tavolin {

class WordDocument;
struct FillContext;

/// Replaces the codes in the main text outside tables: "##", and "#J" and "#V" up to their closing "#X".
/// Raises for a faulty code; a cancel just ends it.
void ProcessText(WordDocument& document, const FillContext& context);

}  // namespace tavolin
